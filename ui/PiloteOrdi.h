// TPiloteOrdi: the computer player at the window: its steps played with the pointer and waits.
#pragma once

#include "Coups.h"
#include "Etat.h"
#include "Ordinateur.h"
#include "PointeurOrdi.h"

#include <cstdint>

// What the computer's hand does on the window, as a person's would.
class IMainOrdi {
  public:
    virtual ~IMainOrdi() = default;
    // Its click on the cup: the pointer read where it clicks, then the throw, as the cup plays it.
    virtual void CliqueGobelet() = 0;
    // The moves of this kind under the pointer, as a press there plays them.
    virtual void JoueSousPointeur(TGenreCoup genre) = 0;
    // A person pressed the button or a key on the game since the last look: the press is taken.
    virtual bool AppuiDePersonne() = 0;
    // A person pressed during the glide: asks whether they take the column over, and if so
    // hands it to them and shows it.
    virtual void DemandeRemplacement() = 0;
    // The computer gave its column up: the names show who plays now.
    virtual void ColonneRendue() = 0;
    // The window shown again if it was minimised, before the pointer glides over it.
    virtual void Restaure() = 0;
    // Waits while handling messages.
    virtual void Delai(double ms) = 0;
};

// Runs the computer's steps (Ordinateur.h) one at a time: glides the pointer to each step's
// target, watching for a person's press, then acts there as a click would.
class TPiloteOrdi {
  public:
    TPiloteOrdi(TEtatJeu &jeu, TPointeurOrdi &pointeur, IMainOrdi &main);

    // One step of the computer's turn.
    void Ordinateur();
    // The glide to a target in window coordinates, watching for a take-over.
    void Deplace_Mouse(std::int32_t X, std::int32_t Y);
    // The dice moves until they lie where the wishes want them.
    void Mouvement();

  private:
    TEtatJeu &jeu_;
    TPointeurOrdi &pointeur_;
    IMainOrdi &main_;
    // A turn that keeps missing its targets ends instead of running for ever.
    TVeilleOrdi veille_;
};
