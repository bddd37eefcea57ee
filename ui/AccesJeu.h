// TAccesJeu: the main window's drawing surface as a screen reader sees it, through Qt's
// accessibility: the five dice, the score sheet as a table, the turn's state, and an object whose
// name is the last thing announced. Its actions play the window's moves.
#pragma once

#include "Clavier.h"
#include "Coups.h"
#include "Etat.h"

#include <QAccessible>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

class QWidget;

class TAccesJeu : public QObject, private QAccessible::ActivationObserver {
  public:
    // `joue` plays a move as a press would; the actions call it once the assistive technology's
    // call has returned, never inside it.
    TAccesJeu(QWidget &surface, const TEtatJeu &jeu, std::function<void(const TCoup &)> joue);
    ~TAccesJeu() override;

    // To call once the state changed and was drawn: the objects that changed send their events,
    // and what happened is announced (a throw, a die the computer kept, a row scored, the turn
    // passed). Costs nothing while no assistive technology listens.
    void Actualise();
    // The hall of fame opens: announced.
    void PalmaresOuvert();
    // The keyboard's focus moved: onto a die or a cell, its object takes
    // the focus; elsewhere (the cup, a button), the widget's own focus speaks.
    void Focus(const TCible &c);

    // The text of a free cell of the current player: what the dice would score there. Empty for
    // any other cell. The tooltip and the table both say it.
    QString TexteCaseLibre(int ligne) const;
    // The last announcement, as the announcements' object is named.
    const QString &DerniereAnnonce() const { return annonce_; }

    // Every event the objects send is shown here first: Qt passes none to its own update handler
    // on a platform without an accessibility bridge, where the window cases run.
    static inline std::function<void(QAccessibleEvent *)> Temoin;

    // What the objects read and do (AccesJeu.cpp).
    const TEtatJeu &Jeu() const { return jeu_; }
    QWidget &Surface() const { return surface_; }
    void Joue(const TCoup &coup);
    // The child objects, made at their first use and registered with Qt, as its item views do.
    // Kinds: 0 die n, 1 the sheet, 2 a cell (row, column), 3 a row's header, 4 a column's header,
    // 5 the state, 6 the announcements.
    QAccessibleInterface *Objet(int genre, int a = 0, int b = 0) const;
    // Whether the keyboard's focus rests there.
    bool AFocus(const TCible &c) const { return focus_ == c; }

  protected:
    bool eventFilter(QObject *o, QEvent *e) override;

  private:
    // What was last told, to tell only what changed.
    struct TVu {
        std::array<int, 5> Faces{};
        std::array<bool, 5> Gardes{};
        std::array<std::array<std::int32_t, MaxJoueurs>, 17> Cellules{};
        std::array<QString, MaxJoueurs> Noms; // a computer's column taken over is renamed
        int Joueur = 0, Lancer = 0, NbJoueurs = 0;
        QString Etat;
    };
    TVu Lit() const;
    // An assistive technology starts or stops listening.
    void accessibilityActiveChanged(bool actif) override;
    void Annonce(const QString &texte);

    QWidget &surface_;
    const TEtatJeu &jeu_;
    std::function<void(const TCoup &)> joue_;
    // An assistive technology listens: Qt's own word, as its bridge or a test set it.
    bool actif_ = false;
    std::optional<TVu> vu_;
    TCible focus_;
    QString annonce_;
    mutable std::map<std::tuple<int, int, int>, unsigned> objets_;
};
