// The program's end as every wait sees it: whether it is closing, its exit code, the waits to cut.
#pragma once

class QEventLoop;

// True once the program was asked to end (Terminer).
bool Fermeture();
int CodeSortie();
// Marks the program as closing with this exit code (the first one given stays) and ends every
// wait running; from then on every wait returns at once.
void NoteFermeture(int code);
// Tests build and close many windows in one process: they start each case afresh.
void AnnuleFermeture();

// The clock's waits, so that closing ends the ones running.
void EnregistreAttente(QEventLoop *boucle);
void RetireAttente(QEventLoop *boucle);
