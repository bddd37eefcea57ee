// The fills of the main window's surface, by the colour codes its drawing passes.
#include "Couleurs.h"

void RemplitCode(TToile &toile, int Haut, int Gauche, int Bas, int Droite, std::uint8_t Couleur) {
    switch (Couleur) {
    case 0:
        toile.Pinceau = QColor(255, 255, 255);
        break;
    case 1:
        toile.Pinceau = JauneSurface;
        break;
    case 2:
        toile.Pinceau = VertTapis;
        break;
    default:
        break;
    }
    toile.RempliRect(Gauche, Haut, Droite, Bas);
}
