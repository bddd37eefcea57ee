// TVueFeuille: the score sheet on the main window's surface: blank sheet, cells, names, faces.
#include "VueFeuille.h"
#include "Couleurs.h"
#include "Disposition.h"
#include "Etat.h"
#include "Regles.h"

#include <utility>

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

TVueFeuille::TVueFeuille(TToile &toile, const TEtatJeu &jeu) : toile_(toile), jeu_(jeu) {
    score_g = ImageRessource(QStringLiteral("score_g"));
    score_m = ImageRessource(QStringLiteral("score_m"));
    score_d = ImageRessource(QStringLiteral("score_d"));
    ovale = ImageRessource(QStringLiteral("ovale"));
    chiffre = TListeImages(ImageRessource(QStringLiteral("chiffres")), 8, 13);
    tetes = TListeImages(ImageRessource(QStringLiteral("tetes")), 28, 26);
}

void TVueFeuille::Fill_Rect(int Haut, int Gauche, int Bas, int Droite, std::uint8_t Couleur) {
    RemplitCode(toile_, Haut, Gauche, Bas, Droite, Couleur);
}

void TVueFeuille::EcritTexte(std::uint8_t Couleur, int X, int Y, const std::string &Texte) {
    Fill_Rect(Y, X - 1, Y + 13, X + 27, Couleur);
    toile_.Police = PoliceNoms();
    toile_.CouleurTexte = Qt::black;
    toile_.Texte(X + 1, Y, QString::fromLatin1(Texte.data(), static_cast<qsizetype>(Texte.size())));
}

void TVueFeuille::Inscrit_Valeur(int X, int Y, int Nombre) {
    const int haut = Y - BordY;
    Fill_Rect(haut, X + 1, haut + HauteurCellule, X + 1 + LargeurCellule, 0);
    // Digits beyond the three slots cannot come from a game; the slots show the last three.
    const int centaines = Nombre / 100 % 10;
    const int dizaines = Nombre % 100 / 10;
    if (centaines > 0)
        toile_.Dessine(X + XChiffre[0], haut, chiffre, centaines);
    if (dizaines > 0 || centaines > 0)
        toile_.Dessine(X + XChiffre[1], haut, chiffre, dizaines);
    toile_.Dessine(X + XChiffre[2], haut, chiffre, Nombre % 10);
}

void TVueFeuille::DessineFeuille(bool Redessine) {
    if (Redessine)
        Fill_Rect(0, 0, BasFeuille, DroiteTapis, 2);
    toile_.Dessine(FeuilleX, FeuilleY, score_g);
    for (int b = 1; b <= jeu_.NbJoueurs; ++b)
        toile_.Dessine(XImageColonne(b), FeuilleY, score_m);
    toile_.Dessine(XImageBord(jeu_.NbJoueurs), FeuilleY, score_d);
    for (int b = 1; b <= jeu_.NbJoueurs; ++b)
        EcritTexte(0, XNom(b), YNoms, NomCourt(jeu_.Joueurs[static_cast<std::size_t>(b)]));
}

void TVueFeuille::InscritCase(int Joueur, int Ligne) {
    Inscrit_Valeur(XColonne(Joueur), LignesY[static_cast<std::size_t>(Ligne)],
                   jeu_.Scores[static_cast<std::size_t>(Ligne)][static_cast<std::size_t>(Joueur)]);
}

void TVueFeuille::InscritTotaux(int Joueur, bool BonusHaut) {
    const auto j = static_cast<std::size_t>(Joueur);
    const int X = XColonne(Joueur);
    Inscrit_Valeur(X, YTotal1, jeu_.Scores[LigneTotal1][j]);
    if (BonusHaut)
        InscritCase(Joueur, LigneBonus);
    Inscrit_Valeur(X, YTotal2, jeu_.Scores[LigneTotal2][j]);
    Inscrit_Valeur(X, YScore, jeu_.Totaux[j]);
}

void TVueFeuille::Rempli_Tableau(int Joueur) {
    if (Joueur < 1 || Joueur > MaxJoueurs)
        return;
    const auto j = static_cast<std::size_t>(Joueur);
    for (std::size_t ligne = 1; ligne <= LigneBonus; ++ligne)
        if (jeu_.Scores[ligne][j] < CaseVide)
            InscritCase(Joueur, static_cast<int>(ligne));
    InscritTotaux(Joueur, false);
}

void TVueFeuille::Signale_joueur() {
    for (int b = 1; b <= jeu_.NbJoueurs && b <= MaxJoueurs; ++b)
        EcritTexte(b == jeu_.JoueurCourant ? 1 : 0, XNom(b), YNoms,
                   NomCourt(jeu_.Joueurs[static_cast<std::size_t>(b)]));
}

void TVueFeuille::DessineVisage(const TPlanVisage &plan) {
    if (!plan.Redessine)
        return;
    Fill_Rect(VisageHaut, VisageGauche, VisageBas, VisageDroite, 2);
    Signale_joueur();
    if (plan.Ovale)
        toile_.Dessine(VisageGauche, VisageHaut, ovale);
    else
        for (int k = 1; k <= plan.NbTetes; ++k)
            toile_.Dessine(XTete(k), VisageHaut, tetes, plan.Visage);
}
