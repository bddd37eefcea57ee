// The row under the pointer, the turn order, the end of a game and a new one.
#include "Tour.h"

#include "Engages.h"
#include "Feuille.h"
#include "Strategie.h"

#include <algorithm>

namespace {

// The row whose band starts at y, or 0.
int LigneDeY(std::int32_t y) {
    for (int ligne = LigneAs; ligne <= LigneChance; ++ligne)
        if (LignesY[static_cast<std::size_t>(ligne)] == y)
            return ligne;
    return 0;
}

// The integer division drops the part of a row below its top: were HauteurLigne 20 and base 100, y
// = 147 would give 100 + 47 / 20 * 20 = 140. It needs y >= base, which LigneSousPointeur has
// checked, because the division rounds toward zero.
std::int32_t HautDeBande(std::int32_t base, std::int32_t y) {
    return base + (y - base) / HauteurLigne * HauteurLigne;
}

} // namespace

int LigneSousPointeur(int nbJoueurs, std::int32_t x, std::int32_t y) {
    const std::int32_t droite = FeuilleDroite(nbJoueurs);
    if (x < FeuilleGauche || x > droite)
        return 0;
    std::int32_t base;
    if (HautBlocHaut <= y && y <= BasBlocHaut)
        base = HautBlocHaut;
    else if (HautBlocBas <= y && y <= BasBlocBas)
        base = HautBlocBas;
    else
        return 0;
    // The match is exact, so a band that starts at no scoring row's LignesY gives 0, like a click
    // outside both blocks.
    return LigneDeY(HautDeBande(base, y));
}

// EtapeRetour keeps the turn with the computer even when the current column no longer bears its
// name. Automatic play is excluded here and added back by TourDeLOrdinateur.
bool TourOrdinateurDu(const TEtatJeu &e) {
    return !e.JeuAuto && (JoueurCourantEst(e, NomOrdinateur) || e.EtapeOrdi == EtapeRetour);
}

bool TourDeLOrdinateur(const TEtatJeu &e) { return e.JeuAuto || TourOrdinateurDu(e); }

bool EstDemonstration(const TEtatJeu &e) {
    return e.Joueurs[1] == NomOrdinateur && e.Joueurs[2] == NomRecord;
}

// With three columns and the record in column 2, player 1 leads to 3 and player 3 wraps to 1. With
// only two, player 1 passes over the record and comes back to himself.
int JoueurSuivant(const TEtatJeu &e, int joueur) {
    const int dernier = std::min<int>(e.NbJoueurs, MaxJoueurs);
    // One "TOP" is passed over, the record of column 2; a second "TOP" typed right after
    // it is a player the turn reaches, and the saved game keeps that turn.
    int j = joueur + 1;
    if (j <= dernier && EstColonneRecord(e, j))
        ++j;
    return j > dernier ? 1 : j;
}

TSuiteTour PasseLeTour(TEtatJeu &e, bool TourEnPlus) {
    e.NumLancer = TourMarque;
    TSuiteTour s;
    s.TourEnPlus = TourEnPlus;
    if (!TourEnPlus) {
        const int suivant = JoueurSuivant(e, e.JoueurCourant);
        s.TourPasse = true;
        e.VisageAffiche = 0;
        // Equality counts as a new round too: a lone player is his own successor, and NumTour
        // would otherwise never advance.
        s.NouveauTour = suivant <= e.JoueurCourant;
        e.JoueurCourant = static_cast<std::uint8_t>(suivant);
        // NumTour stops at 14, the value that marks a finished game and that NouvelleFeuilleDue
        // looks for.
        if (s.NouveauTour && e.NumTour < 14)
            ++e.NumTour;
        s.FinDePartie = e.NumTour == 14;
        s.Palmares = s.FinDePartie && !EstDemonstration(e);
    }
    s.PlaceVisage = !s.Palmares;
    return s;
}

// Writes the score but leaves the turn where it is; ClicSurFeuille passes it afterwards.
// PointsPrevus relies on this split to try a row on a copy.
TClicFeuille MarqueCase(TEtatJeu &e, int ligne) {
    TClicFeuille c;
    if (e.NumLancer == TourMarque || ligne < LigneAs || ligne > LigneChance)
        return c;
    c.Ligne = ligne;
    // Whichever column was clicked, the score goes to the current player.
    if (c.Ligne == 0 || e.JoueurCourant < 1 || e.JoueurCourant > MaxJoueurs)
        return c;
    c.Ignore = false;
    c.Joueur = e.JoueurCourant;
    c.Marque = MarqueLigne(e, c.Ligne);
    return c;
}

bool CaseLibreDuJoueur(const TEtatJeu &e, int ligne) {
    const int j = e.JoueurCourant;
    return ligne >= LigneAs && ligne <= LigneChance && j >= 1 && j <= MaxJoueurs &&
           j <= e.NbJoueurs &&
           e.Scores[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(j)] == CaseVide;
}

std::optional<std::int32_t> PointsPrevus(const TEtatJeu &e, int ligne) {
    // The score itself, played on a copy: the hint cannot say other than the click does.
    TEtatJeu essai = e;
    const TClicFeuille c = MarqueCase(essai, ligne);
    if (c.Ignore || !c.Marque.CaseRemplie)
        return std::nullopt;
    // The row written is read back from the result, as it need not be the row asked for.
    const auto l = static_cast<std::size_t>(c.Marque.LigneEcrite);
    const auto j = static_cast<std::size_t>(c.Joueur);
    const std::int32_t avant = e.Scores[l][j];
    // The gain is a difference: a cell going from 50 to 150 announces 100. An empty cell counts as
    // 0, so the CaseVide marker never enters the sum.
    return essai.Scores[l][j] - (avant == CaseVide ? 0 : avant);
}

TSuiteTour FinitTour(TEtatJeu &e, bool TourEnPlus) {
    e.NumLancer = TourMarque;
    // The flags are cleared along with the grid, since RangeDes rewrites every block as lying on
    // the mat. DesEnJeu waits for OuvreJet to put it back to 5.
    e.DeDeCote.remplir(0);
    RangeDes(e);
    return PasseLeTour(e, TourEnPlus);
}

TClicFeuille ClicSurFeuille(TEtatJeu &e, int ligne) {
    TClicFeuille c = MarqueCase(e, ligne);
    if (c.Marque.CaseRemplie)
        c.Suite = FinitTour(e, c.Marque.TourEnPlus);
    return c;
}

bool NouvelleFeuilleDue(const TEtatJeu &e) { return e.NumTour == 14 && e.JoueurCourant == 1; }

TOuvertureJet OuvreJet(TEtatJeu &e) {
    TOuvertureJet o;
    if (e.NumLancer == TourMarque) {
        e.NumLancer = PremierLancer;
        e.DesEnJeu = 5;
        e.DeDeCote.remplir(0);
        o.NouveauTour = true;
    }
    // Tested after the reset above, so the first throw of a turn is never refused for lack of
    // dice.
    if (e.DesEnJeu == 0)
        o.Message = TMessage::AucunDe;
    return o;
}

void DebuteJet(TEtatJeu &e, bool ParPersonne) {
    e.JetEnCours = true;
    if (ParPersonne)
        e.LancerEnCours = true;
}

void FermeJet(TEtatJeu &e) {
    e.JetEnCours = false;
    e.LancerEnCours = false;
    e.DesEnMouvement = false;
}

// The throw is counted once it is over, not when it opens, and the computer's step returns to
// reflection so that it judges the new faces.
void CompteJet(TEtatJeu &e) {
    ++e.NumLancer;
    e.EtapeOrdi = EtapeReflechir;
    FermeJet(e);
}

TGesteDe PrendDe(TEtatJeu &e, int n) {
    TGesteDe g;
    if (e.NumLancer == TourMarque)
        return g;
    if (e.NumLancer == LancersEpuises) {
        g.Message = TMessage::Combinaison;
        return g;
    }
    // DeSurTapis also turns away numbers outside 1..5 and dice already aside.
    const auto de = DeSurTapis(e, n);
    if (!de || !MetDeCote(e, *de))
        return g;
    g.Fait = true;
    g.De = *de;
    return g;
}

TGesteDe RendDe(TEtatJeu &e, int n) {
    TGesteDe g;
    // Checked first because n indexes DeDeCote below.
    if (n < 1 || n > 5)
        return g;
    if (e.NumLancer == LancersEpuises) {
        g.Message = TMessage::Combinaison;
        return g;
    }
    if (e.DeDeCote[static_cast<std::size_t>(n)] == 0 || e.NumLancer > TroisiemeLancer)
        return g;
    // BlocDuDe searches by number alone; DeSurTapis would miss this die, whose block is marked
    // CaseGardee.
    const auto ancre = BlocDuDe(e, n);
    if (!ancre || !RemetSurTapis(e, {n, *ancre}))
        return g;
    g.Fait = true;
    g.De = {n, *ancre};
    return g;
}

bool PrendColonneOrdi(TEtatJeu &e, bool ReprendAuLancer) {
    if (!JoueurCourantEst(e, NomOrdinateur))
        return false;
    e.Joueurs[e.JoueurCourant] = NomRemplace;
    e.JeuAuto = false;
    // Otherwise the step stays as it was, and EtapeRetour would still make TourOrdinateurDu true.
    if (ReprendAuLancer)
        e.EtapeOrdi = EtapeLancer;
    return true;
}

void PrepareFeuille(TEtatJeu &e, IHasard &hasard) {
    // The count comes first, as the loop over the names is bounded by it.
    e.NbJoueurs = AnalyseEngages(e);
    for (int b = 1; b <= e.NbJoueurs; ++b)
        RegleNomOrdinateur(e.Joueurs[static_cast<std::size_t>(b)]);
    TireSeuils(e, hasard);
    e.VisageAffiche = 0;
    // A hand-edited file may name a current player the new roster does not have.
    NormaliseJoueurCourant(e);
}

bool OuvreFeuille(TEtatJeu &e, IHasard &hasard, bool Redessine) {
    PrepareFeuille(e, hasard);
    if (!NouvelleFeuille(e, Redessine))
        return false;
    CalculeTotaux(e, 2);
    return true;
}

// Unlike OuvreFeuille, it does not go on to NouvelleFeuille, and it leaves automatic play off.
void PrepareReprise(TEtatJeu &e, IHasard &hasard) {
    PrepareFeuille(e, hasard);
    e.JeuAuto = false;
    e.VisageAffiche = 0;
}

void CommenceNouvellePartie(TEtatJeu &e, IHasard &hasard) {
    NouvellePartie(e);
    RangeDes(e);
    PrepareFeuille(e, hasard);
    NouvelleFeuille(e, true);
}
