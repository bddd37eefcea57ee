// The ranking by grand total, ties to the lower column.
#include "Palmares.h"

#include "Feuille.h"

#include <algorithm>

// Ranks the columns by taking the best total not yet placed, once per place, then answers
// questions about the ranking from Classement and Totaux. Those answers are only as fresh as the
// last call of ClasseJoueurs, which OuvrePalmares makes. ApresPalmares lowers the flag that
// OuvrePalmares raised.
void ClasseJoueurs(TEtatJeu &e) {
    const int n = std::min<int>(e.NbJoueurs, MaxJoueurs);
    Tableau1<bool, MaxJoueurs> classe;
    e.Classement.remplir(0);
    for (int place = 1; place <= n; ++place) {
        int meilleur = 0;
        for (int j = 1; j <= n; ++j) {
            const auto k = static_cast<std::size_t>(j);
            // Strictly greater: of equal totals the first column met keeps the place.
            if (!classe[k] &&
                (meilleur == 0 || e.Totaux[k] > e.Totaux[static_cast<std::size_t>(meilleur)]))
                meilleur = j;
        }
        // There are as many places as columns and each place takes one, so a column is always left
        // and meilleur is not 0.
        classe[static_cast<std::size_t>(meilleur)] = true;
        e.Classement[static_cast<std::size_t>(place)] = meilleur;
    }
}

bool PlaceAvecNom(const TEtatJeu &e, int place) {
    if (place < 1 || place > e.NbJoueurs || place > MaxJoueurs)
        return false;
    // Unranked places hold 0, so j is checked before it indexes Totaux.
    const auto j = e.Classement[static_cast<std::size_t>(place)];
    return j >= 1 && j <= MaxJoueurs && e.Totaux[static_cast<std::size_t>(j)] > 0;
}

bool MeriteFelicitations(const TEtatJeu &e) {
    const auto j = e.Classement[1];
    return j >= 1 && j <= MaxJoueurs && e.Totaux[static_cast<std::size_t>(j)] >= ScoreExcellent &&
           e.Joueurs[static_cast<std::size_t>(j)] != NomRecord;
}

void OuvrePalmares(TEtatJeu &e) {
    e.PalmaresEnCours = true;
    ClasseJoueurs(e);
}

void ApresPalmares(TEtatJeu &e) {
    e.PalmaresEnCours = false;
    e.EtapeOrdi = EtapeLancer;
    e.JeuAuto = false;
}
