// TOKBottomDlgLogo: the about window.
#pragma once

#include "Modale.h"
#include "Pixigne.h"

class QPlainTextEdit;

class TOKBottomDlgLogo : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TOKBottomDlgLogo(QWidget *parent);

    QPlainTextEdit *Memo1 = nullptr; // disabled: its text can be neither selected nor scrolled
    TPixigne *Pixigne2 = nullptr;

  protected:
    void FermetureDemandee() override { Ferme(); }
};
