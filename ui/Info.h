// TInfobox, the one way the game tells the player something, and the fatal error box.
#pragma once

#include "Modale.h"
#include "Pixigne.h"

#include <string>

class QLabel;

// A one-line message in a small modal window that its own button closes.
class TInfobox : public TFenetreModale {
    Q_OBJECT
  public:
    explicit TInfobox(QWidget *parent);

    QLabel *infotexte = nullptr;
    TPixigne *OKPixigne = nullptr;

    void Sortie();

  protected:
    void FermetureDemandee() override { Sortie(); }
};

// An error that ends the program: the line goes to standard error and, when there is a
// screen to show it on, into a box that waits for the player.
void AfficheErreurFatale(const std::string &texte);

// That box alone, when there is a screen to show it on.
void AfficheBoiteErreur(const std::string &texte);
