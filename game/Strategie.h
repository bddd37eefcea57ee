// The computer player's judgement: which dice to keep, which row to score.
#pragma once

#include "Etat.h"
#include "Hasard.h"
#include "Tableau1.h"

#include <cstdint>

// The order in which rows are given up when nothing better is left:
// As, Deux, Trois, Quatre, Cinq, Full, Six, Brelan, Carré, Chance, Petite, Grande, Yam.
inline constexpr Tableau1<std::uint8_t, 13> OrdreSacrifice{
    {{1, 2, 3, 4, 5, 9, 6, 7, 8, 13, 10, 11, 12}}};

// New thresholds SeuilSomme (18..22), TourSeuilBas (3..6) and TourSeuilHaut (8..11), drawn in
// that order from a freshly reseeded source, as every new sheet draws them.
void TireSeuils(TEtatJeu &e, IHasard &hasard);

// The five actions on the wishes DesAGarder (1 set aside, 0 thrown).
void FixerTous(TEtatJeu &e, std::uint8_t v);
void RelancerDe(TEtatJeu &e, int n);
void RelancerUnDe(TEtatJeu &e, int f); // the lowest-numbered die showing f, if any
void RelancerFace(TEtatJeu &e, int f);
void GarderFace(TEtatJeu &e, int f);

// The fallback row: the first free row of the current player in OrdreSacrifice,
// 0 when the column is full.
int LigneDeSacrifice(const TEtatJeu &e);

// What the computer decides after a throw: score a row, or set DesAGarder aside and throw
// the others.
struct TDecision {
    bool Marquer = false;
    int Ligne = 0; // the row to score, when Marquer
    Tableau1<std::uint8_t, 5> Garder;
    friend bool operator==(const TDecision &, const TDecision &) = default;
};

// Decides after a throw, from the faces, the current player's column, NumTour,
// NumLancer and the three thresholds, and leaves the choice where the computer's turn
// reads it: LigneChoisie when it scores, DesAGarder when it keeps dice. Keeps nothing
// between calls; NbParFace is left as the last scoring test counted it.
// Expects a free row in the current column and NumLancer 2..4.
// A wish always leaves at least one die to throw: a rule that would throw none
// gives the decision to the next rule, since the same dice would bring it back.
// The step of the computer's turn is the step machine's (Ordinateur.h): nothing here touches it.
TDecision Reflexion(TEtatJeu &e);

// Before dice are moved to meet the wishes: a die that should go back to the mat
// trades its wish with a twin that should go aside, and the other way round, so that
// fewer dice move while as many dice of each face end up aside.
void AppareilleVoeux(TEtatJeu &e);
