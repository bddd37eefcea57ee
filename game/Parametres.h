// The player names of the parameters dialog: what its fields show, what validating them does.
#pragma once

#include "Etat.h"
#include "Nom.h"
#include "Tableau1.h"

#include <string>

// The texts of the fields Nom1..Nom8, in the game's 8-bit characters (the dialog turns
// what is typed into them with VersLatin1). They may be of any length.
using TNomsSaisis = Tableau1<std::string, MaxJoueurs>;

// What the dialog hands back to the game when it closes with a new roster.
struct TEngagesSaisis {
    Tableau1<NomJoueur, MaxJoueurs> Joueurs;
    LigneEngages ListeEngages;
    bool RemiseAZero = false; // a new game must start
    friend bool operator==(const TEngagesSaisis &, const TEngagesSaisis &) = default;
};

// What the fields show when the dialog opens: the players' names, except the record
// column "TOP" in column 2, which is never shown as a name.
TNomsSaisis NomsDuDialogue(const Tableau1<NomJoueur, MaxJoueurs> &Joueurs);

// The validate button. A new game starts only when some field differs from its player's
// name (exactly, case included); then the names are copied (each cut to 20 characters),
// the empty fields closed up so the players keep their order, and the roster line rebuilt:
// every name followed by a comma, empty ones too, the whole cut to 90 characters. With no
// change, a solo game keeps its record column: "TOP" goes back into column 2.
TEngagesSaisis EngagesValides(const Tableau1<NomJoueur, MaxJoueurs> &Joueurs,
                              const TNomsSaisis &Noms);

// The new-game button: always a new game, and the names in the fields take effect as
// validated names would, so the players and the roster line agree. Unchanged fields of a
// solo game give the same player against the record again.
TEngagesSaisis EngagesNouvellePartie(const TNomsSaisis &Noms);

// Stores the dialog's outcome into the game.
void AppliqueEngages(TEtatJeu &e, const TEngagesSaisis &engages);
