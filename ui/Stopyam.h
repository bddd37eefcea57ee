// TQuitterBox1: the replace-YAM box, the quit box under another caption.
#pragma once

#include "Quitter.h"

class TQuitterBox1 : public TQuitterBox {
    Q_OBJECT
  public:
    explicit TQuitterBox1(QWidget *parent);
};
