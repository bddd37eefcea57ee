// The score sheet on the main window's surface: primitives, blank sheet, cells, names, faces.
#include "General.h"

void TCadreGeneral::Fill_Rect(int, int, int, int, std::uint8_t) {}
void TCadreGeneral::EcritTexte(std::uint8_t, int, int, const std::string &) {}
void TCadreGeneral::Inscrit_Valeur(int, int) {}
void TCadreGeneral::Tableau(bool) {}
void TCadreGeneral::Rempli_Tableau(int) {}
void TCadreGeneral::InitTableau(bool) {}
void TCadreGeneral::Signale_joueur() {}
void TCadreGeneral::PlaceVisage() {}
