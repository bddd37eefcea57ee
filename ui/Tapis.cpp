// The dice: the throw, the dice on the mat and in the tray.
#include "Etat.h"
#include "General.h"

void TCadreGeneral::Lance() {
    // The throw ends here for now; the cup must not stay locked.
    Jeu.LancerEnCours = false;
}
void TCadreGeneral::Place_des() {}
void TCadreGeneral::Efface() {}
void TCadreGeneral::Repose() {}
void TCadreGeneral::Range_des() {}
void TCadreGeneral::Videbac() {}
