// The whole state of a game: every variable the windows, the rules and the state file share.
#pragma once

#include "Nom.h"
#include "Tableau1.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr const char *NomFichierEtat = "ETAT.YAM";
inline constexpr std::int32_t CaseVide = 999; // an empty cell of rows 1..14
inline constexpr int MaxJoueurs = 8;
inline constexpr int NbLignesScore = 16; // 1..13 combinations, 14 bonus, 15 and 16 totals

// The mat: 31 columns (0 is the rightmost) by 11 rows of 24-pixel cells,
// stored column by column as the state file lays it out.
inline constexpr int TapisColonnes = 31;
inline constexpr int TapisLignes = 11;

// The three names the game reads a meaning into, compared whole and case-sensitive.
inline constexpr std::string_view NomOrdinateur = "YAM"; // a column the computer plays
inline constexpr std::string_view NomRecord = "TOP";     // the record a lone player plays against
inline constexpr std::string_view NomRemplace = "XXX";   // a computer column a person took over

// NumLancer: the throw to come in the current turn, then the turn's end. The digits are the
// state file's.
enum TPhaseLancer : std::uint8_t {
    PremierLancer = 1,
    DeuxiemeLancer = 2,
    TroisiemeLancer = 3,
    LancersEpuises = 4, // three throws made: a row must be scored
    TourMarque = 5,     // the turn is scored: the next throw opens the next turn
};

// EtapeOrdi: the step of the computer's turn that runs next. The digits are the state file's.
enum TEtapeOrdi : std::int32_t {
    EtapeLancer = 1,    // glide to the cup and throw
    EtapeReflechir = 2, // glide to the rest point and decide
    EtapeBouger = 3,    // set dice aside and back as decided
    EtapeMarquer = 4,   // glide to the chosen row and score it
    EtapeRetour = 5,    // glide back to the cup: the turn is over
};

// One die. Only Valeur matters outside the throw and its animation.
struct TDe {
    bool Arrive = false;     // has reached its landing place in the current throw
    std::int32_t Valeur = 0; // face shown, 1..6
    std::int32_t Allure = 0; // 1 roll, 2 slide, 3 spin
    std::int32_t Ligne = 0;  // mat row of the anchor cell
    std::int32_t Colonne = 0;
    std::int32_t Cible = 0; // anchor column where the die lands
    std::int32_t Pas = 0;   // animation step counter
    friend bool operator==(const TDe &, const TDe &) = default;
};

// Every field is zero before start-up runs, as the game expects of a fresh program.
struct TEtatJeu {
    // Players and roster
    std::uint8_t NbJoueurs = 0;
    Tableau1<NomJoueur, MaxJoueurs> Joueurs;
    LigneEngages ListeEngages;

    // Turn and game progress
    std::uint8_t JoueurCourant = 0;
    std::uint8_t NumTour = 0;
    std::uint8_t NumLancer = 0;
    std::uint8_t DesEnJeu = 0;
    std::int32_t EtapeOrdi = 0;
    bool JeuAuto = false;
    std::uint8_t VisageAffiche = 0;

    // Dice and mat
    Tableau1<TDe, 5> Des;
    Tableau1<std::uint8_t, 5> DeDeCote;
    std::array<std::uint8_t, TapisColonnes * TapisLignes> Tapis{};
    Tableau1<std::uint8_t, 6> NbParFace;

    // Score sheet: Scores[ligne][joueur]
    Tableau1<Tableau1<std::int32_t, MaxJoueurs>, NbLignesScore> Scores;
    Tableau1<std::int32_t, MaxJoueurs> Totaux;
    Tableau1<std::int32_t, MaxJoueurs> Classement;

    // Options and sound
    bool OptionSons = false;
    bool OptionMusique = false;
    bool MusiqueArretee = false;

    // Control flags
    bool DesEnMouvement = false;
    bool LancerEnCours = false;
    // A throw is under way, whoever started it: from the computer's full cup or the press on
    // the cup to the last die placed and the throw counted.
    bool JetEnCours = false;
    // From the last row scored to the hall of fame closed: the second before it is shown, and
    // its window.
    bool PalmaresEnCours = false;
    bool ModeQuitter = false;
    bool RemiseAZero = false;

    // Computer player
    std::int32_t LigneChoisie = 0;
    Tableau1<std::uint8_t, 5> DesAGarder;
    // The state file keeps the step but not the wishes: a turn read from it at its dice-moving
    // step decides again before it moves dice. Set by LireEtat, cleared by the next decision.
    bool VoeuxOublies = false;
    std::uint8_t SeuilSomme = 0;
    std::uint8_t TourSeuilBas = 0;
    std::uint8_t TourSeuilHaut = 0;

    // Cell (c, r) of the mat, c = 0..30 from the right, r = 0..10.
    std::uint8_t &Case(int c, int r) {
        return Tapis.at(static_cast<std::size_t>(c * TapisLignes + r));
    }
    std::uint8_t Case(int c, int r) const {
        return Tapis.at(static_cast<std::size_t>(c * TapisLignes + r));
    }

    friend bool operator==(const TEtatJeu &, const TEtatJeu &) = default;
};

// The state a missing state file stands for: a finished demonstration game whose
// next throw starts a new one. Fields the file does not carry are left as they are.
void EtatParDefaut(TEtatJeu &e);

// Every writable cell (rows 1..14) of all eight columns becomes empty.
void VideFeuille(TEtatJeu &e);

// What start-up sets before the state file is read.
void InitialiseDemarrage(TEtatJeu &e);

// The data side of a new game (the roster and the drawing are done by their callers):
// player 1 to throw five dice, the tray empty, every cell of the sheet empty, round 1.
void NouvellePartie(TEtatJeu &e);
