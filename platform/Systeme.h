// The application object's services: title, hint pause, timers, restore, shell open.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

// The application's name, as the desktop shows it for the program.
void TitreApplication(const QString &titre);

// A hint shows once the pointer has rested this long on a control that has one.
void PauseBulle(int ms);
int PauseBulleActuelle();

// Shows a window in its normal state again when it has been minimised.
void RestaureSiReduite(QWidget *fenetre);

// The help cursor (an arrow with a question mark) over the whole screen, every control's
// own cursor hidden under it, and the controls' cursors back again.
void MontreCurseurAide();
void RetireCurseurAide();

// A repeating timer with an on/off switch: switching it off and on again starts a
// whole interval afresh, which is what a handler relies on when it restarts it.
// A timer that is on may also sleep: it stays on for whoever reads or turns its switch,
// but does not fire until Reveille, or until its switch is turned off and on again.
class TMinuterie final : public QObject {
    Q_OBJECT
  public:
    TMinuterie(int intervalle, std::function<void()> surTop, QObject *parent = nullptr);
    void Enabled(bool actif);
    bool Enabled() const;
    int Intervalle() const;
    // Only a timer that is on falls asleep; a timer switched off stays off.
    void Dort();
    // Fires again a whole interval from now when asleep; otherwise does nothing.
    void Reveille();
    bool Endormie() const { return endormie_; }
    // On and awake: the next interval ends in a tick.
    bool Bat() const { return actif_; }
    // A tick now, as the event loop gives one when the interval is up: only a timer that
    // is on and awake fires.
    void Top();

  private:
    QTimer *timer_;
    std::function<void()> surTop_;
    bool actif_ = false;
    bool endormie_ = false;
};

// Tests that play with every instant under their control give the ticks themselves (Top),
// as the test clock gives the waits: no timer then fires from the real clock.
void ChoisirTopsManuels(bool manuels);

// Stops a timer for as long as a handler runs, then leaves it as it was found: on again
// when the handler ran at the top, still off when it ran nested in a tick or in another
// handler. So no tick ever starts inside another, whatever the order of the presses.
class TPauseMinuterie {
  public:
    explicit TPauseMinuterie(TMinuterie *m);
    ~TPauseMinuterie();
    TPauseMinuterie(const TPauseMinuterie &) = delete;
    TPauseMinuterie &operator=(const TPauseMinuterie &) = delete;

  private:
    QPointer<TMinuterie> m_; // the window, and its timer, may go while a handler runs
    bool etait_;
};

// How a launched program's window should open. Our desktop has no say in it, so it
// is taken and passed on by no one; it keeps the callers' meaning readable.
enum class ModeAffichage { Normal, Agrandi, Montre };

// Opens a file with its default action, looking for it in `dossier` (the current
// directory when empty): an executable file is started there with `parametres` as its
// arguments; any other file is handed to the desktop's default application; a missing
// file does nothing. No shell ever reads the names, so no file name can change what
// runs. Nothing comes back: a launch that fails shows nothing.
void Executer(const QString &fichier, const QString &parametres, const QString &dossier,
              ModeAffichage mode);
