// TPalmares: the hall of fame, the ranking of a finished game.
#pragma once

#include "Etat.h"
#include "Modale.h"
#include "Pixigne.h"
#include "Toile.h"
#include "Tstade.h"

#include <QImage>

#include <cstdint>

// Shows the places 1 to 8 with the players ranked at them by Resultats, each name in full
// and its total in digit glyphs; a place without a player, or whose total is 0, shows its
// digit only. Its OK button praises a very high winner for two seconds, then closes;
// Escape and the desktop's close request do the same.
class TPalmares : public TFenetreModale {
    Q_OBJECT
  public:
    TPalmares(QWidget *parent, const TEtatJeu &jeu);

    Tmonimage *Surface = nullptr;
    QImage Coupe;
    TPixigne *Pixigne1 = nullptr;
    TListeImages chiffre;

    void Formcreate();
    void Affiche_Palmares();
    void Pixigne1Click();
    // Handles messages until at least ms milliseconds have passed.
    void Delai(std::uint16_t ms);

  protected:
    void FermetureDemandee() override { Pixigne1Click(); }

  private:
    // The surface aqua again with the trophy on it.
    void Fond();
    const TEtatJeu &jeu_;
};
