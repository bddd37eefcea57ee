// Tbruitage: created at start-up with the other windows, silent for now.
#include "Bruits.h"

Tbruitage *bruitage = nullptr;

Tbruitage::Tbruitage(QWidget *parent) : QWidget(parent, Qt::Window) { hide(); }
