// What a press on one of the main window's buttons may do at any moment of the game.
#pragma once

#include "Etat.h"

// The six buttons under the sheet and the mat.
enum class TBouton { Gobelet, Parametres, Quitter, Aide, APropos, Corvane };

// What becomes of a press: it acts now, it waits for the throw under way to end and acts
// then, or it does nothing at all.
enum class TSuiteAppui { Agit, Attend, Rien };

// Every wait of the game keeps the window alive, so a button may be pressed in the middle of
// a throw or of a computer turn. The help, the about window and the maker's page change
// nothing and open at once. The parameters (a new game gathers the dice) and the quit button
// (it saves the game) wait while a throw is under way, or they would act on dice still
// rolling and on a throw not yet counted; they wait as well for the hall of fame due after the
// last row (PalmaresEnCours), or a game saved in the second before it would never show it. The cup
// never starts a throw inside another; during the computer's turn, its full cup included, it takes
// the column over.
TSuiteAppui SuiteAppui(const TEtatJeu &e, TBouton b);

// What a press on the cup means once it may act: the three throws made (a row must be scored),
// the computer's column taken over, or a throw.
enum class TEffetGobelet { Combinaison, PrendColonne, Lance };
TEffetGobelet EffetGobelet(const TEtatJeu &e);
