// TQuitterBox: "Quitter Ivolane ?", asked after the quit button has saved the game.
#pragma once

#include "Modale.h"
#include "Pixigne.h"

class QLabel;

// OK ends the program (the game was saved before the question); cancel closes the box
// and play goes on, and so does the desktop's close request. The replace-YAM box shares
// these buttons and tells its use apart by Jeu.ModeQuitter. A window manager cuts the
// caption of so narrow a window, so the question is also written under the buttons.
class TQuitterBox : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TQuitterBox(QWidget *parent,
                         const QString &titre = QStringLiteral("Quitter Ivolane ?"));

    TPixigne *PixigneOK = nullptr;
    TPixigne *PixigneAnnule = nullptr;
    QLabel *Question = nullptr;

    void Sortir();
    void echap();

  protected:
    void FermetureDemandee() override { echap(); }
};

extern TQuitterBox *QuitterBox;
