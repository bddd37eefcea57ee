// TVueFeuille: the score sheet on the main window's surface: blank sheet, cells, names, faces.
#pragma once

#include "Engages.h"
#include "Etat.h"
#include "Toile.h"

#include <QImage>

#include <cstdint>
#include <string>

// Draws what the game's state holds of the sheet at the places of Disposition.h, and only draws:
// the bookkeeping (a new sheet, the totals, the faces shown) is the engine's, done before. Cell
// values come out in digit glyphs, names in their first three characters.
class TVueFeuille {
  public:
    TVueFeuille(TToile &toile, const TEtatJeu &jeu);

    QImage score_g, score_m, score_d, ovale;
    TListeImages chiffre; // the digits 0..9, 8 x 13
    TListeImages tetes;   // 11 faces of 28 x 26

    // Fills with colour code 0 white, 1 yellow, 2 green (Couleurs.h).
    void Fill_Rect(int Haut, int Gauche, int Bas, int Droite, std::uint8_t Couleur);
    // A name cell: its background in colour code Couleur, then the text.
    void EcritTexte(std::uint8_t Couleur, int X, int Y, const std::string &Texte);
    // The cell of column X on the row at window y Y, right-aligned in three slots.
    void Inscrit_Valeur(int X, int Y, int Nombre);
    // The blank sheet as the state holds it, green over the sheet, the mat and the tray first
    // when Redessine.
    void DessineFeuille(bool Redessine);
    // Every score of the player's column, then its totals as the state holds them.
    void Rempli_Tableau(int Joueur);
    // The names, the current player's on yellow.
    void Signale_joueur();
    // The faces left of the cup as the plan says (PlanVisage), when it calls for a drawing.
    void DessineVisage(const TPlanVisage &plan);

    // A scored cell, then the column's totals (with the upper bonus when it was just earned).
    void InscritCase(int Joueur, int Ligne);
    void InscritTotaux(int Joueur, bool BonusHaut);

  private:
    TToile &toile_;
    const TEtatJeu &jeu_;
};
