// Scoring the sheet cell under the pointer.
#include "General.h"

void TCadreGeneral::Affiche_Score() {}
