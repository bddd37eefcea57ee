// TOKBottomDlgParam: the parameters dialog, the players' names and the two options.
#pragma once

#include "Modale.h"
#include "Parametres.h"
#include "Pixigne.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Eight name fields and the two options. Each of its three buttons hands its outcome to
// the game (Jeu.Joueurs, ListeEngages, the options, RemiseAZero) and closes it; the main
// window's param then starts the new game it asks for. Escape and the desktop's close
// request cancel. What is typed is kept in the game's 8-bit characters: a character they
// cannot hold becomes "?".
class TOKBottomDlgParam : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TOKBottomDlgParam(QWidget *parent);

    QLabel *Label1 = nullptr;
    QLineEdit *Nom[MaxJoueurs + 1] = {}; // Nom1..Nom8 at 1..8
    QCheckBox *Musique = nullptr;
    QCheckBox *Sons = nullptr;
    // Under the buttons, only while a sound cannot be heard: why (the window grows for it).
    QLabel *ProblemeSon = nullptr;
    TPixigne *Pixigne1 = nullptr; // validate
    TPixigne *Pixigne2 = nullptr; // cancel
    TPixigne *Pixigne3 = nullptr; // new game

    // The fields and the boxes from the players and the options of the game, and the
    // current sound problem.
    void Remplit();
    void ValideParam();
    void AnnuleParam();
    void AnnuleScore();

    // The texts of Nom1..Nom8, in the game's 8-bit characters.
    TNomsSaisis NomsSaisis() const;

  protected:
    void FermetureDemandee() override { AnnuleParam(); }
};

extern TOKBottomDlgParam *OKBottomDlgParam;
