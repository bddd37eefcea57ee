// The final ranking of a game and what the hall of fame shows of it.
#pragma once

#include "Etat.h"

#include <cstdint>

// A winner with this total or more is praised before the hall of fame closes.
inline constexpr std::int32_t ScoreExcellent = 300;

// Classement[1..NbJoueurs]: the columns by decreasing grand total; equal totals keep the
// order of the columns, the lower column first. "YAM" and "TOP" are ranked like anyone.
// Places beyond the players are set to 0.
void ClasseJoueurs(TEtatJeu &e);

// Place 1..8 of the hall of fame shows a name and a total, not only its digit: a player
// ranked there whose total is above 0 (a record column without a record shows nothing).
bool PlaceAvecNom(const TEtatJeu &e, int place);

// The winner is praised: a total of ScoreExcellent or more, and not the record column
// (an old record at the head of the ranking is nobody's achievement of this game).
bool MeriteFelicitations(const TEtatJeu &e);

// The hall of fame is due: the players ranked (ClasseJoueurs), and the parameters and quit
// buttons wait for it (PalmaresEnCours) until it is closed.
void OuvrePalmares(TEtatJeu &e);

// Once the hall of fame is closed: the buttons act again, the computer's play stops, and starts
// the next game with a throw if it plays first. The window then draws the faces area.
void ApresPalmares(TEtatJeu &e);
