// TOKBottomDlgParam and the main window's parameters button (its fields come with their own work).
#include "Outils.h"
#include "General.h"
#include "Systeme.h"

TOKBottomDlgParam *OKBottomDlgParam = nullptr;

TOKBottomDlgParam::TOKBottomDlgParam(QWidget *parent)
    : TFenetreModale(parent, QStringLiteral("         Paramètres "), QSize(146, 291), Aqua,
                     Place::Fixe, QPoint(304, 147)) {}

void TCadreGeneral::param() {
    Timer1->Enabled(false);
    Timer1->Enabled(true);
}
