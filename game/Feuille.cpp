// A new sheet: the record column kept or every column emptied.
#include "Feuille.h"

#include "Regles.h"

namespace {

void VideColonne(TEtatJeu &e, std::size_t j) {
    for (std::size_t r = 1; r <= LigneBonus; ++r)
        e.Scores[r][j] = CaseVide;
}

} // namespace

bool EstColonneRecord(const TEtatJeu &e, int joueur) {
    return joueur >= 2 && joueur <= e.NbJoueurs && joueur <= MaxJoueurs &&
           e.Joueurs[static_cast<std::size_t>(joueur)] == NomRecord;
}

bool NouvelleFeuille(TEtatJeu &e, bool Redessine) {
    const bool record = !Redessine && EstColonneRecord(e, 2);
    if (record) {
        if (e.Totaux[2] < e.Totaux[1]) {
            for (std::size_t r = 1; r <= LigneBonus; ++r)
                e.Scores[r][2] = e.Scores[r][1];
            CalculeTotaux(e, 2);
        }
        VideColonne(e, 1);
        // A "TOP" typed among other names: the other players start empty as well.
        for (int j = 3; j <= MaxJoueurs; ++j)
            if (!EstColonneRecord(e, j)) {
                VideColonne(e, static_cast<std::size_t>(j));
                e.Totaux[static_cast<std::size_t>(j)] = 0;
            }
    } else {
        VideFeuille(e);
        e.Totaux.remplir(0);
    }
    e.NumTour = 1;
    return record;
}
