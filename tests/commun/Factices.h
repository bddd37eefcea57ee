// The fakes the tests and the benchmarks put in place of the pointer, the clock and the audio.
#pragma once

#include "Audio.h"
#include "Horloge.h"
#include "Souris.h"

#include <QPoint>

#include <string>
#include <vector>

// A pointer that only tests move: it remembers every move the game makes. A quick click
// is NoteAppui with the button left up, as the real presses are noted (GuetteAppuis).
// With `refuse` it stays where it is, as a Wayland desktop keeps its pointer.
class SourisFactice final : public ISouris {
  public:
    QPoint Position() override { return position; }
    void Deplace(QPoint ecran) override {
        if (refuse) {
            refuses.push_back(ecran);
            return;
        }
        position = ecran;
        trajet.push_back(ecran);
    }
    bool BoutonGauche() override { return gauche; }

    QPoint position;
    bool gauche = false;
    std::vector<QPoint> trajet; // every point the game moved the pointer to
    bool refuse = false;
    std::vector<QPoint> refuses; // the moves refused
};

// Time moves only when someone waits, and at once: Delai(2000) handles the pending
// messages and returns without sleeping, so a whole computer game runs in seconds.
class HorlogeTest final : public IHorloge {
  public:
    double Maintenant() override { return temps_; }
    void Attendre(double ms) override;
    double TempsAttendu() const { return temps_; }

  private:
    double temps_ = 0;
};

// Records every call and answers as a device would, with nothing heard. A test says whether
// an output exists and whether files play, and ends the piece when it likes.
class AudioFactice final : public IAudio {
  public:
    enum class Genre { SortieDisponible, JoueEffet, ArreteEffet, JoueMusique, ArreteMusique };
    struct Appel {
        Genre genre;
        std::string fichier; // for the two Joue calls
        friend bool operator==(const Appel &, const Appel &) = default;
    };

    bool SortieDisponible() override;
    bool JoueEffet(const std::string &fichier) override;
    void ArreteEffet() override;
    bool JoueMusique(const std::string &fichier) override;
    void ArreteMusique() override;
    bool MusiqueFinie() override { return musiqueOuverte && !musiqueJoue; }
    bool MusiqueEnCours() override { return musiqueJoue; }
    TPanneSon DernierePanne() const override { return panne_; }

    // The piece reaches its end.
    void FinitMusique() { musiqueJoue = false; }

    bool sortie = true; // answer of SortieDisponible
    // why there is no output when `sortie` is false
    TPanneSon panneSortie = TPanneSon::SansSortie;
    bool fichiersJouables = true; // false: every file is refused, as a damaged one would be
    bool banque = true;           // false: no General MIDI bank, every piece is refused
    std::vector<Appel> appels;
    bool effetJoue = false;
    bool musiqueOuverte = false;
    bool musiqueJoue = false;

  private:
    TPanneSon panne_ = TPanneSon::Aucune;
};
