// TPalmares: the hall of fame (its ranking and drawing come with their own work).
#pragma once

#include "Modale.h"

class TPalmares : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TPalmares(QWidget *parent);
};

extern TPalmares *Palmares;
