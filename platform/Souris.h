// The mouse pointer: the real one over Qt, the choice of pointer, and the presses kept.
#pragma once

#include <QPoint>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// What the game needs of the pointer: where it is on the screen, moving it there,
// and whether the left button is down as the window's input state reports it.
// It also keeps the presses of the left button that the game has not handled yet,
// each at the screen point where it was made: a click that goes down and up between
// two reads of the button is not lost, and acts where it was made.
class ISouris {
  public:
    virtual ~ISouris() = default;
    virtual QPoint Position() = 0;
    virtual void Deplace(QPoint ecran) = 0;
    virtual bool BoutonGauche() = 0;
    // Moves the pointer along these points in turn, the passes of a glide made at once.
    virtual void Parcourt(const std::vector<QPoint> &points) {
        for (QPoint p : points)
            Deplace(p);
    }
    // A move may be accepted and read back yet never shown: then the game draws its own.
    virtual bool DeplacementsVisibles() { return true; }

    // A press of the left button at this screen point, kept until PrendAppui takes it.
    void NoteAppui(QPoint ecran) { appuis_.push_back(ecran); }
    // The oldest press not taken yet, and it is gone from the list; none when there is none.
    std::optional<QPoint> PrendAppui();
    bool AppuisEnAttente() const { return !appuis_.empty(); }
    void OublieAppuis() { appuis_.clear(); }
    std::size_t NombreAppuis() const { return appuis_.size(); }
    // Keeps the n oldest presses and forgets the later ones.
    void OublieAppuisApres(std::size_t n) {
        if (appuis_.size() > n)
            appuis_.resize(n);
    }

  private:
    std::deque<QPoint> appuis_;
};

// The presses made on the game during its life are forgotten at its end, those made before
// kept: a press on dice not yet shown (a person's throw rolling) acts on nothing afterwards.
class TAppuisIgnores {
  public:
    TAppuisIgnores();
    ~TAppuisIgnores();
    TAppuisIgnores(const TAppuisIgnores &) = delete;
    TAppuisIgnores &operator=(const TAppuisIgnores &) = delete;

  private:
    std::size_t avant_;
};

class SourisQt final : public ISouris {
  public:
    // A round trip to the display server: asked only where a person may have moved it.
    QPoint Position() override;
    // On X11 the move is sent and not waited for (Qt's own asks the server twice where the
    // pointer is first); elsewhere, Qt's.
    void Deplace(QPoint ecran) override;
    // Only the last point: the screen shows none of those before it.
    void Parcourt(const std::vector<QPoint> &points) override;
    // The button as Qt last saw it in the events of our windows, not a hardware read.
    bool BoutonGauche() override;
    // Not on a Wayland session: the desktop refuses the move or, under XWayland, moves a
    // pointer nobody sees.
    bool DeplacementsVisibles() override;
};

// The pointer of the game. The program uses the real one; a test puts a fake in
// place (nullptr puts the real one back). The caller keeps ownership.
ISouris &Souris();
void ChoisirSouris(ISouris *s);

// Watches the presses of the left button (a double click's second press included) that
// `zone` receives; a child that takes its own presses keeps them from it. Each one runs
// `reveil`, and when `garder` it is first noted by the pointer of the game (NoteAppui) at
// its screen point. The press still goes on to `zone`. The watch ends with `zone`.
void GuetteAppuis(QWidget *zone, bool garder, std::function<void()> reveil);
