// The score sheet on the main window's surface: primitives, blank sheet, cells, names, faces.
#include "General.h"
#include "Disposition.h"
#include "Engages.h"
#include "Etat.h"
#include "Feuille.h"
#include "Hasard.h"
#include "Regles.h"
#include "Strategie.h"

namespace {

// The first three characters of a stored name, which is all a cell holds. The space kept
// inside a name (code 255) is shown as the space the player typed.
std::string NomCourt(const NomJoueur &nom) { return NomLisible(nom.str().substr(0, 3)); }

// "courier" 9 pixels high. The system's Courier is drawn thin and smoothed, which at this
// size comes out grey; bold gives back the crisp dark letters of a bitmap Courier.
QFont PoliceNoms() {
    QFont f = PolicePixels(QStringLiteral("courier"), 9);
    f.setBold(true);
    return f;
}

} // namespace

void TCadreGeneral::Fill_Rect(int Haut, int Gauche, int Bas, int Droite, std::uint8_t Couleur) {
    TToile &toile = Canvas();
    switch (Couleur) {
    case 0:
        toile.Pinceau = QColor(255, 255, 255);
        break;
    case 1:
        toile.Pinceau = QColor(255, 255, 0);
        break;
    case 2:
        toile.Pinceau = QColor(0, 171, 0);
        break;
    default:
        break; // the fill colour last set
    }
    toile.RempliRect(Gauche, Haut, Droite, Bas);
}

void TCadreGeneral::EcritTexte(std::uint8_t Couleur, int X, int Y, const std::string &Texte) {
    Fill_Rect(Y, X - 1, Y + 13, X + 27, Couleur);
    TToile &toile = Canvas();
    toile.Police = PoliceNoms();
    toile.CouleurTexte = Qt::black;
    toile.Texte(X + 1, Y, QString::fromLatin1(Texte.data(), static_cast<qsizetype>(Texte.size())));
}

void TCadreGeneral::Inscrit_Valeur(int X, int Nombre) {
    const int Y = Jeu.ZoneHaut;
    const int haut = Y - BordY;
    Fill_Rect(haut, X + 1, haut + HauteurCellule, X + 1 + LargeurCellule, 0);
    // Digits beyond the three slots cannot come from a game; the slots show the last three.
    const int centaines = Nombre / 100 % 10;
    const int dizaines = Nombre % 100 / 10;
    if (centaines > 0)
        DessineListe(X + XChiffre[0], haut, chiffre, centaines);
    if (dizaines > 0 || centaines > 0)
        DessineListe(X + XChiffre[1], haut, chiffre, dizaines);
    DessineListe(X + XChiffre[2], haut, chiffre, Nombre % 10);
}

void TCadreGeneral::Tableau(bool Redessine) {
    const std::uint8_t nombre = AnalyseEngages(Jeu);
    if (Redessine)
        Fill_Rect(0, 0, BasFeuille, DroiteTapis, 2);
    Jeu.NbJoueurs = nombre;
    DessineImage(FeuilleX, FeuilleY, score_g);
    for (int b = 1; b <= Jeu.NbJoueurs; ++b)
        DessineImage(XImageColonne(b), FeuilleY, score_m);
    DessineImage(XImageBord(Jeu.NbJoueurs), FeuilleY, score_d);
    for (int b = 1; b <= Jeu.NbJoueurs; ++b) {
        NomJoueur &nom = Jeu.Joueurs[static_cast<std::size_t>(b)];
        RegleNomOrdinateur(nom);
        EcritTexte(0, XNom(b), YNoms, NomCourt(nom));
    }
    // New thresholds for the computer's play at each new sheet, so no two games are alike.
    TireSeuils(Jeu, Hasard());
    Jeu.VisageAffiche = 0;
    // A hand-edited file may name a current player the new roster does not have.
    NormaliseJoueurCourant(Jeu);
}

void TCadreGeneral::Rempli_Tableau(int Joueur) {
    if (Joueur < 1 || Joueur > MaxJoueurs)
        return;
    const auto j = static_cast<std::size_t>(Joueur);
    const int X = XColonne(Joueur);
    for (std::size_t ligne = 1; ligne <= LigneBonus; ++ligne) {
        Jeu.ZoneHaut = LignesY[ligne];
        if (Jeu.Scores[ligne][j] < CaseVide)
            Inscrit_Valeur(X, Jeu.Scores[ligne][j]);
    }
    CalculeTotaux(Jeu, Joueur);
    Jeu.ZoneHaut = YTotal1;
    Inscrit_Valeur(X, Jeu.Scores[LigneTotal1][j]);
    Jeu.ZoneHaut = YTotal2;
    Inscrit_Valeur(X, Jeu.Scores[LigneTotal2][j]);
    Jeu.ZoneHaut = YScore;
    Inscrit_Valeur(X, Jeu.Totaux[j]);
}

void TCadreGeneral::InitTableau(bool Redessine) {
    Tableau(Redessine);
    if (NouvelleFeuille(Jeu, Redessine))
        Rempli_Tableau(2);
}

void TCadreGeneral::Signale_joueur() {
    for (int b = 1; b <= Jeu.NbJoueurs && b <= MaxJoueurs; ++b)
        EcritTexte(b == Jeu.JoueurCourant ? 1 : 0, XNom(b), YNoms,
                   NomCourt(Jeu.Joueurs[static_cast<std::size_t>(b)]));
}

void TCadreGeneral::PlaceVisage() {
    // The turn may have come to a computer column: the heartbeat must look.
    Reveille();
    const TPlanVisage plan = PlanVisage(Jeu);
    if (!plan.Redessine)
        return;
    Fill_Rect(VisageHaut, VisageGauche, VisageBas, VisageDroite, 2);
    Signale_joueur();
    if (plan.Ovale)
        DessineImage(VisageGauche, VisageHaut, ovale);
    else
        for (int k = 1; k <= plan.NbTetes; ++k)
            DessineListe(XTete(k), VisageHaut, tetes, plan.Visage);
    AppliqueVisage(Jeu, plan);
}
