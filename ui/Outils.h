// TOKBottomDlgParam: the parameters dialog, the players' names and the two options.
#pragma once

#include "Etat.h"
#include "Modale.h"
#include "Parametres.h"
#include "Pixigne.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

// Eight name fields and the two options. Each of its three buttons hands its outcome to
// the game (its Joueurs, ListeEngages, the options, RemiseAZero) and closes it; Demande
// answers whether a new game must start, which the main window's param then starts. Escape
// and the desktop's close request cancel. What is typed is kept in the game's 8-bit characters: a
// character they cannot hold becomes "?".
class TOKBottomDlgParam : public TFenetreModale {
    Q_OBJECT
  public:
    TOKBottomDlgParam(QWidget *parent, TEtatJeu &jeu);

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
    // current sound problem (empty when there is none).
    void Remplit(const std::string &problemeSon);
    // Shows the dialog and returns once it is closed: true when a new game must start.
    bool Demande();
    void ValideParam();
    void AnnuleParam();
    void AnnuleScore();

    // The texts of Nom1..Nom8, in the game's 8-bit characters.
    TNomsSaisis NomsSaisis() const;

  protected:
    void FermetureDemandee() override { AnnuleParam(); }

  private:
    // Closes the dialog with the game's outcome in place.
    void Applique(const TEngagesSaisis &engages);
    TEtatJeu &jeu_;
    bool nouvellePartie_ = false;
    std::string problemeSon_;
};
