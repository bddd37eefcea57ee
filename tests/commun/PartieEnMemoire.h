// A game in memory for a logic test: a new game of a roster, then what the case sets.
#pragma once

#include "Etat.h"
#include "Regles.h"
#include "Tapis.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Player 1 to throw five dice, every cell empty, round 1 (NouvellePartie), for these players;
// each setter changes only what it names, so a case says just what matters to it.
class PartieEnMemoire {
  public:
    explicit PartieEnMemoire(const std::vector<std::string> &noms) {
        e_.NbJoueurs = static_cast<std::uint8_t>(noms.size());
        for (std::size_t j = 1; j <= noms.size(); ++j)
            e_.Joueurs[j] = noms[j - 1];
        NouvellePartie(e_);
    }
    // The five faces.
    PartieEnMemoire &Des(const std::array<int, 5> &faces) {
        for (std::size_t i = 1; i <= 5; ++i)
            e_.Des[i].Valeur = faces[i - 1];
        return *this;
    }
    // The dice gathered on the mat, as a scored turn leaves them.
    PartieEnMemoire &DesRanges() {
        RangeDes(e_);
        return *this;
    }
    // Rows 1..13 of the player's column written 0, but the listed ones, empty.
    PartieEnMemoire &Libres(int joueur, const std::vector<int> &lignes) {
        const auto j = static_cast<std::size_t>(joueur);
        for (std::size_t k = 1; k <= 13; ++k)
            e_.Scores[k][j] = 0;
        for (int k : lignes)
            e_.Scores[static_cast<std::size_t>(k)][j] = CaseVide;
        return *this;
    }
    PartieEnMemoire &Tour(int numTour) {
        e_.NumTour = static_cast<std::uint8_t>(numTour);
        return *this;
    }
    PartieEnMemoire &Lancer(int numLancer) {
        e_.NumLancer = static_cast<std::uint8_t>(numLancer);
        return *this;
    }
    // The computer's thresholds (SeuilSomme, TourSeuilBas, TourSeuilHaut).
    PartieEnMemoire &Seuils(int somme, int bas, int haut) {
        e_.SeuilSomme = static_cast<std::uint8_t>(somme);
        e_.TourSeuilBas = static_cast<std::uint8_t>(bas);
        e_.TourSeuilHaut = static_cast<std::uint8_t>(haut);
        return *this;
    }

    operator TEtatJeu() const { return e_; }

  private:
    TEtatJeu e_;
};
