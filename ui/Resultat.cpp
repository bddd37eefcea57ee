// TPalmares: the window exists from start-up on; what it shows comes later.
#include "Resultat.h"

TPalmares *Palmares = nullptr;

TPalmares::TPalmares(QWidget *parent)
    : TFenetreModale(parent, QStringLiteral("Palmarès"), QSize(277, 276), Aqua) {}
