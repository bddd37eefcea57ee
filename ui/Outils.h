// TOKBottomDlgParam: the parameters dialog (names and options; for now an empty window).
#pragma once

#include "Modale.h"

class TOKBottomDlgParam : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TOKBottomDlgParam(QWidget *parent);
};

extern TOKBottomDlgParam *OKBottomDlgParam;
