// The scoring rules: what the dice are worth on each row, the two bonuses, the totals.
#pragma once

#include "Disposition.h"
#include "Etat.h"
#include "Messages.h"
#include "Tableau1.h"

#include <cstdint>

inline constexpr std::uint8_t BonusHaut = 30;   // upper bonus
inline constexpr std::uint8_t SeuilBonus = 60;  // the upper total must be strictly above it
inline constexpr std::int32_t BonusYam = 50;    // a second YAM
inline constexpr std::int32_t BonusDouble = 80; // both bonuses, BonusHaut + BonusYam

// Rows of a column of Scores.
inline constexpr int LigneAs = 1;
inline constexpr int LigneSix = 6;
inline constexpr int LigneBrelan = 7;
inline constexpr int LigneCarre = 8;
inline constexpr int LigneFull = 9;
inline constexpr int LignePetite = 10;
inline constexpr int LigneGrande = 11;
inline constexpr int LigneYam = 12;
inline constexpr int LigneChance = 13;
inline constexpr int LigneBonus = 14;
inline constexpr int LigneTotal1 = 15;
inline constexpr int LigneTotal2 = 16;

// The five scoring tests. They look at the faces of all five dice, set aside or not.
int SommeDes(const TEtatJeu &e);
// Recounts NbParFace, which the strategy reads afterwards; true when some face is
// shown by exactly n dice (five equal dice answer false to 3 and 4).
bool FaceRepetee(TEtatJeu &e, int n);
bool FacePresente(const TEtatJeu &e, int f);
bool PetiteSuite(const TEtatJeu &e);
bool GrandeSuite(const TEtatJeu &e);

// Number of dice showing face f.
int NombreDeFace(const TEtatJeu &e, int f);
// The faces shown, as bits: bit f is set when some die shows f.
unsigned FacesPresentes(const TEtatJeu &e);

// What the dice are worth on each writable row; 0 when they do not fit.
template <int Face> std::int32_t ValeurFace(TEtatJeu &e) { return Face * NombreDeFace(e, Face); }
std::int32_t ValeurBrelan(TEtatJeu &e);
std::int32_t ValeurCarre(TEtatJeu &e);
std::int32_t ValeurFull(TEtatJeu &e);
std::int32_t ValeurPetite(TEtatJeu &e);
std::int32_t ValeurGrande(TEtatJeu &e);
std::int32_t ValeurYam(TEtatJeu &e);
std::int32_t ValeurChance(TEtatJeu &e);

// One writable row of the sheet: what it is called, where it lies, what it is worth.
// The bonus row is never chosen, so it has no value of its own.
struct TLigneFeuille {
    const char *Libelle;
    std::int32_t Y; // window y of the row, what the click and the drawing go by
    std::int32_t (*Valeur)(TEtatJeu &);
};

inline constexpr Tableau1<TLigneFeuille, 14> LignesFeuille{{{
    {"As", YLignes[0], &ValeurFace<1>},
    {"Deux", YLignes[1], &ValeurFace<2>},
    {"Trois", YLignes[2], &ValeurFace<3>},
    {"Quatre", YLignes[3], &ValeurFace<4>},
    {"Cinq", YLignes[4], &ValeurFace<5>},
    {"Six", YLignes[5], &ValeurFace<6>},
    {"Brelan", YLignes[6], &ValeurBrelan},
    {"Carré", YLignes[7], &ValeurCarre},
    {"Full", YLignes[8], &ValeurFull},
    {"Petite", YLignes[9], &ValeurPetite},
    {"Grande", YLignes[10], &ValeurGrande},
    {"Yam", YLignes[11], &ValeurYam},
    {"Chance", YLignes[12], &ValeurChance},
    {"Bonus", YLignes[13], nullptr},
}}};

inline constexpr Tableau1<std::int32_t, 14> LignesY = [] {
    Tableau1<std::int32_t, 14> y{};
    for (std::size_t k = 1; k <= 14; ++k)
        y[k] = LignesFeuille[k].Y;
    return y;
}();

// The value of row 1..13 for the current dice.
std::int32_t ValeurLigne(TEtatJeu &e, int ligne);

// The upper bonus for a column whose row 15 is up to date: above SeuilBonus, row 14
// becomes 80 when the YAM bonus is already there, 30 otherwise. True when written.
bool AppliqueBonusHaut(TEtatJeu &e, int joueur);

// Rows 15 and 16 and the grand total of a column from rows 1..14, without the bonus
// test: what a column redraw does.
void CalculeTotaux(TEtatJeu &e, int joueur);

// What a click on one row of the sheet did to the current player's column.
struct TMarque {
    bool CaseRemplie = false;           // a cell was written
    bool TourEnPlus = false;            // a second YAM: the same player plays again
    int LigneEcrite = 0;                // the row written: the clicked one, or 14 for the YAM bonus
    bool BonusHautEcrit = false;        // the upper bonus wrote row 14 with the totals
    TMessage Message = TMessage::Aucun; // what to tell the player, if anything
};

// Scores the clicked row (1..13) for the current player: writes the value or the
// second-YAM bonus, then recomputes that column's totals with the upper bonus.
// A filled row, or a YAM that earns nothing more, changes nothing and says so.
// Any other row number is a click beside the sheet: nothing happens, nothing is said.
// Turn passing, drawing and the pointer are the window's.
TMarque MarqueLigne(TEtatJeu &e, int ligne);
