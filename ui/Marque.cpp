// Scoring the sheet cell under the pointer: the value drawn, the totals, the turn passed on.
#include "General.h"
#include "Etat.h"
#include "Info.h"
#include "Regles.h"
#include "Tour.h"

void TCadreGeneral::Affiche_Score() {
    LitSouris();
    const TClicFeuille clic = MarqueSousPointeur(Jeu);
    if (clic.Ignore)
        return;
    const TMarque &m = clic.Marque;
    if (!m.CaseRemplie) {
        if (m.Message)
            AfficheMessage(QString::fromUtf8(m.Message));
        return;
    }
    const auto j = static_cast<std::size_t>(clic.Joueur);
    const int X = XColonne(clic.Joueur);
    const auto ecrite = static_cast<std::size_t>(m.LigneEcrite);
    Jeu.ZoneHaut = LignesY[ecrite];
    Inscrit_Valeur(X, Jeu.Scores[ecrite][j]);
    // Said while the turn is still this player's: the extra turn is theirs.
    if (m.Message)
        AfficheMessage(QString::fromUtf8(m.Message));

    Jeu.ZoneHaut = YTotal1;
    Inscrit_Valeur(X, Jeu.Scores[LigneTotal1][j]);
    if (m.BonusHautEcrit) {
        Jeu.ZoneHaut = LignesY[LigneBonus];
        Inscrit_Valeur(X, Jeu.Scores[LigneBonus][j]);
    }
    Jeu.ZoneHaut = YTotal2;
    Inscrit_Valeur(X, Jeu.Scores[LigneTotal2][j]);
    Jeu.ZoneHaut = YScore;
    Inscrit_Valeur(X, Jeu.Totaux[j]);

    const TSuiteTour suite = FinitTour(Jeu, m.TourEnPlus);
    Range_des();
    if (suite.Palmares) {
        Resultats();
        return;
    }
    PlaceVisage();
}
