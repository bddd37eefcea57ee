// Scoring the sheet cell under the pointer: the value drawn, the totals, the turn passed on.
#include "General.h"
#include "Etat.h"
#include "Info.h"
#include "Regles.h"
#include "Tour.h"

void TCadreGeneral::Affiche_Score() {
    if (Jeu.NumLancer == 5)
        return;
    LitSouris();
    const int ligne = LigneSousSouris(Jeu);
    if (ligne == 0)
        return;
    // Whichever column was clicked, the score goes to the current player.
    const int joueur = Jeu.JoueurCourant;
    if (joueur < 1 || joueur > MaxJoueurs)
        return;
    const auto j = static_cast<std::size_t>(joueur);
    const int X = XColonne(joueur);
    const TMarque m = MarqueLigne(Jeu, ligne);
    if (!m.CaseRemplie) {
        if (m.Message)
            AfficheMessage(QString::fromUtf8(m.Message));
        return;
    }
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

    Jeu.NumLancer = 5;
    Range_des();
    const TSuiteTour suite = PasseLeTour(Jeu, m.TourEnPlus);
    if (suite.Palmares) {
        Resultats();
        return;
    }
    PlaceVisage();
}
