// TOKBottomDlgAide: the rules of the game and the use of the program, with a legend of the buttons.
#pragma once

#include "Modale.h"
#include "Pixigne.h"

class QPlainTextEdit;

class TOKBottomDlgAide : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TOKBottomDlgAide(QWidget *parent);

    QPlainTextEdit *MemoAide = nullptr;
    TPixigne *PixigneQuitter = nullptr;

    void QuitteAide();

  protected:
    void FermetureDemandee() override { QuitteAide(); }
};
