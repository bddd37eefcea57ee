// The computer's turn, one step at a time.
#include "General.h"

void TCadreGeneral::Ordinateur() {}
