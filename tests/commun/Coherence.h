// What any game the program leaves, on screen or in its file, must hold: its dice, its mat,
// its flags and its sheet agree.
#pragma once

#include "Engages.h"
#include "Etat.h"
#include "Feuille.h"
#include "FichierEtat.h"
#include "Regles.h"
#include "Tapis.h"

#include <sstream>
#include <string>

// What a cell of row `ligne` can hold once written.
inline bool ValeurPossible(int ligne, std::int32_t v) {
    if (v == CaseVide)
        return true;
    if (ligne <= LigneSix)
        return v >= 0 && v <= 5 * ligne && v % ligne == 0;
    switch (ligne) {
    case LigneBrelan:
    case LigneCarre:
    case LigneChance:
        return v == 0 || (v >= 5 && v <= 30);
    case LigneFull:
        return v == 0 || v == 25;
    case LignePetite:
        return v == 0 || v == 30;
    case LigneGrande:
        return v == 0 || v == 40;
    case LigneYam:
        return v == 0 || v == 50;
    case LigneBonus:
        return v == BonusHaut || v == BonusYam || v == BonusDouble;
    default:
        return false;
    }
}

// Empty when the game holds together; else what is wrong, in a few words. The roster must be
// parsed (NbJoueurs and Joueurs set). Once a turn is over (NumLancer 5) the count of dice in
// play waits for the next throw to set it, and a die set aside may have no block yet (a new
// play folder's game); during a turn every die has its block.
inline std::string IncoherenceEtat(const TEtatJeu &e) {
    std::ostringstream o;
    if (e.NumLancer < 1 || e.NumLancer > 5)
        o << "NumLancer " << int(e.NumLancer) << "; ";
    int surTapis = 0;
    for (std::size_t i = 1; i <= 5; ++i)
        surTapis += e.DeDeCote[i] == 0;
    if (e.DesEnJeu > 5 || (e.NumLancer <= 4 && e.DesEnJeu != surTapis))
        o << "DesEnJeu " << int(e.DesEnJeu) << " pour " << surTapis << " dés sur le tapis; ";
    TEtatJeu normal = e;
    NormaliseTapis(normal);
    if (normal.Tapis != e.Tapis)
        o << "une case du tapis n'appartient à aucun bloc entier; ";
    for (int n = 1; n <= 5; ++n) {
        const auto bloc = BlocDuDe(e, n);
        const bool cote = e.DeDeCote[static_cast<std::size_t>(n)] != 0;
        if (!bloc) {
            if (e.NumLancer <= 4 || !cote)
                o << "le dé " << n << " n'est nulle part; ";
        } else if ((e.Case(bloc->Colonne - 1, bloc->Ligne) == CaseGardee) != cote) {
            o << "le dé " << n << " est à la fois sur le tapis et dans le bac; ";
        }
    }
    if (e.JoueurCourant < 1 || e.JoueurCourant > e.NbJoueurs ||
        EstColonneRecord(e, e.JoueurCourant))
        o << "JoueurCourant " << int(e.JoueurCourant) << "; ";
    for (int j = 1; j <= e.NbJoueurs; ++j)
        for (int l = LigneAs; l <= LigneBonus; ++l) {
            const std::int32_t v =
                e.Scores[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)];
            if (!ValeurPossible(l, v))
                o << "case " << l << "," << j << " = " << v << "; ";
        }
    return o.str();
}

// The bytes of a state file as the next start reads them: the roster parsed, every field
// brought into range.
inline TEtatJeu EtatRelu(const std::string &octets) {
    TEtatJeu e;
    LitContenuEtat(e, octets);
    NormaliseEtat(e);
    e.NbJoueurs = AnalyseEngages(e);
    for (int b = 1; b <= e.NbJoueurs; ++b)
        RegleNomOrdinateur(e.Joueurs[static_cast<std::size_t>(b)]);
    NormaliseJoueurCourant(e);
    return e;
}
