// The data side of a new sheet: which columns start empty and what the record column keeps.
#pragma once

#include "Etat.h"

// A column the turn order skips: the record a lone player plays against, or any other
// column after the first named "TOP". Column 1 always plays, whatever its name, so a
// roster can never leave nobody to play: "TOP" typed alone is a player of that name
// against the record.
bool EstColonneRecord(const TEtatJeu &e, int joueur);

// Rows 1..14 of the sheet for a new game, after the roster was rebuilt (NbJoueurs set).
// When the game is over and column 2 is the record ("TOP"), the record keeps the better
// of its own game and the one just finished (a tie keeps the record): a higher total of
// column 1 replaces the whole record column, empty cells and bonus included. Column 1 and
// every other column that is not a record column start empty, whatever the roster, so no
// player begins with another game's scores. Totaux[1] is left as it was, as the game
// expects until player 1 scores again. Otherwise every cell of every column is emptied
// and every total set to 0. Returns true when the record column was kept (the window
// redraws it). NumTour goes back to 1 in both cases.
bool NouvelleFeuille(TEtatJeu &e, bool Redessine);
