// TQuitterBox: "Quitter Ivolane ?", asked after the quit button has saved the game.
#pragma once

#include "Modale.h"
#include "Pixigne.h"

class QLabel;

// A yes-or-no question: OK answers yes, cancel no, and so do Escape and the desktop's close
// request. The quit box asks it after the quit button has saved the game, and the replace-YAM
// box shares its buttons. A window manager cuts the caption of so narrow a window, so the
// question is also written under the buttons.
class TQuitterBox : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TQuitterBox(QWidget *parent,
                         const QString &titre = QStringLiteral("Quitter Ivolane ?"));

    TPixigne *PixigneOK = nullptr;
    TPixigne *PixigneAnnule = nullptr;
    QLabel *Question = nullptr;

    // Shows the box and returns once it is closed: true when OK closed it.
    bool Demande();
    void Sortir();
    void echap();

  protected:
    void FermetureDemandee() override { echap(); }

  private:
    bool oui_ = false;
};
