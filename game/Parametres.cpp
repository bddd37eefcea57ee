// The names of the parameters dialog turned into players and a roster line.
#include "Parametres.h"

#include <algorithm>

namespace {

// Copies the fields, closes the gaps, rebuilds the roster line.
TEngagesSaisis Engages(const TNomsSaisis &Noms, bool RemiseAZero) {
    TEngagesSaisis r;
    r.RemiseAZero = RemiseAZero;
    std::size_t place = 1;
    for (const auto &nom : Noms)
        if (!nom.empty())
            r.Joueurs[place++] = nom; // cut to 20 characters by the slot; never empty after
    std::string ligne;
    for (const auto &joueur : r.Joueurs) {
        ligne += joueur.str();
        ligne += ',';
        ligne.resize(std::min(ligne.size(), LigneEngages::capacite()));
    }
    r.ListeEngages = ligne;
    return r;
}

} // namespace

TNomsSaisis NomsDuDialogue(const Tableau1<NomJoueur, MaxJoueurs> &Joueurs) {
    TNomsSaisis noms;
    for (std::size_t k = 1; k <= MaxJoueurs; ++k)
        noms[k] = Joueurs[k].str();
    if (noms[2] == NomRecord)
        noms[2].clear();
    return noms;
}

TEngagesSaisis EngagesValides(const Tableau1<NomJoueur, MaxJoueurs> &Joueurs,
                              const TNomsSaisis &Noms) {
    Tableau1<NomJoueur, MaxJoueurs> avant = Joueurs;
    const bool record = avant[2] == NomRecord;
    if (record)
        avant[2] = "";
    bool change = false;
    for (std::size_t k = 1; k <= MaxJoueurs && !change; ++k)
        change = avant[k].str() != Noms[k];
    TNomsSaisis noms = Noms;
    if (!change && record)
        noms[2] = NomRecord;
    return Engages(noms, change);
}

TEngagesSaisis EngagesNouvellePartie(const TNomsSaisis &Noms) { return Engages(Noms, true); }

void AppliqueEngages(TEtatJeu &e, const TEngagesSaisis &engages) {
    e.Joueurs = engages.Joueurs;
    e.ListeEngages = engages.ListeEngages;
    e.RemiseAZero = engages.RemiseAZero;
}
