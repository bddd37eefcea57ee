// TVueFeuille: the score sheet on the main window's surface: blank sheet, cells, names, faces.
#pragma once

#include "Toile.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

// Draws what the game's state holds of the sheet at the places of Disposition.h. Cell values
// come out in digit glyphs, names in their first three characters. The bookkeeping that goes
// with a drawing stays with it (a new sheet's, the totals, the faces shown), each the turn
// engine's function; scoring is the engine's alone.
class TVueFeuille {
  public:
    // Draws on this surface. quandVisage runs before the faces are looked at: the turn may have
    // come to the computer.
    TVueFeuille(TToile &toile, std::function<void()> quandVisage);

    QImage score_g, score_m, score_d, ovale;
    TListeImages chiffre; // the digits 0..9, 8 x 13
    TListeImages tetes;   // 11 faces of 28 x 26

    // Fills with colour code 0 white, 1 yellow, 2 green (Couleurs.h).
    void Fill_Rect(int Haut, int Gauche, int Bas, int Droite, std::uint8_t Couleur);
    // A name cell: its background in colour code Couleur, then the text.
    void EcritTexte(std::uint8_t Couleur, int X, int Y, const std::string &Texte);
    // The cell of column X on the row whose top is Jeu.ZoneHaut, right-aligned in three slots.
    void Inscrit_Valeur(int X, int Nombre);
    // The blank sheet for the roster (PrepareFeuille, then DessineFeuille).
    void Tableau(bool Redessine);
    // The blank sheet as the state holds it, green over the sheet, the mat and the tray first
    // when Redessine.
    void DessineFeuille(bool Redessine);
    // Every score of the player's column, then its totals.
    void Rempli_Tableau(int Joueur);
    // Tableau, then a new sheet's bookkeeping, the record column filled when it plays.
    void InitTableau(bool Redessine);
    // The names, the current player's on yellow.
    void Signale_joueur();
    // The faces left of the cup for the current player and its throws left, when they changed.
    void PlaceVisage();

    // A scored cell, then the column's totals (with the upper bonus when it was just earned).
    void InscritCase(int Joueur, int Ligne);
    void InscritTotaux(int Joueur, bool BonusHaut);

  private:
    TToile &toile_;
    std::function<void()> quandVisage_;
};
