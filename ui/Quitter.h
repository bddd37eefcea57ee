// TQuitterBox: "Quitter Ivolane ?", asked after the quit button has saved the game.
#pragma once

#include "Modale.h"
#include "Pixigne.h"

// OK ends the program (the game was saved before the question); cancel closes the box
// and play goes on. The replace-YAM box shares these buttons and tells its use apart
// by Jeu.ModeQuitter.
class TQuitterBox : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TQuitterBox(QWidget *parent,
                         const QString &titre = QStringLiteral("Quitter Ivolane ?"));

    TPixigne *PixigneOK = nullptr;
    TPixigne *PixigneAnnule = nullptr;

    void Sortir();
    void echap();
};

extern TQuitterBox *QuitterBox;
