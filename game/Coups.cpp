// The moves, and the move under a point of the window.
#include "Coups.h"

#include "Disposition.h"

namespace {

// The cup's picture, in window coordinates.
bool SurGobelet(TPointFenetre p) {
    // The cup's place is given in drawing coordinates, so the frame is added: 461 + 3 and 305 + 23
    // make x 464..523 and y 328..359 in window coordinates.
    const int gauche = XGobelet + BordX, haut = YGobelet + BordY;
    return gauche <= p.X && p.X < gauche + LargeurGobelet && haut <= p.Y &&
           p.Y < haut + HauteurGobelet;
}

} // namespace

TCoupsSous CoupsSousPointeur(const TEtatJeu &e, TPointFenetre p) {
    TCoupsSous s;
    // Two slots are enough: the mat and the tray add at most one move each, and a row or the cup
    // is tried only when both added none. A third move would make at() throw.
    const auto ajoute = [&s](TCoup c) { s.Coups.at(static_cast<std::size_t>(s.Nombre++)) = c; };
    if (DansZoneTapis(e.NbJoueurs, p.X, p.Y)) {
        const auto de = DeSousPointeur(e, p.X, p.Y);
        ajoute(CoupEcarter(de ? de->n : 0));
    }
    if (const auto place = PlaceDuBac(p.X, p.Y))
        ajoute(CoupReposer(*place));
    if (s.Nombre > 0)
        return s;
    // Rows count from 1, so 0 means no row lies here and the cup is tried.
    if (const int ligne = LigneSousPointeur(e.NbJoueurs, p.X, p.Y))
        ajoute(CoupMarquer(ligne));
    else if (SurGobelet(p))
        ajoute(CoupLancer());
    return s;
}

TEffetCoup JoueCoup(TEtatJeu &e, const TCoup &coup) {
    TEffetCoup r;
    const auto geste = [&r](const TGesteDe &g) {
        r.Fait = g.Fait;
        r.De = g.De;
        r.Message = g.Message;
    };
    switch (coup.Genre) {
    case TGenreCoup::Ecarter:
        geste(PrendDe(e, coup.n));
        break;
    case TGenreCoup::Reposer:
        geste(RendDe(e, coup.n));
        break;
    case TGenreCoup::Marquer:
        r.Feuille = ClicSurFeuille(e, coup.n);
        r.Fait = r.Feuille.Marque.CaseRemplie;
        r.Message = r.Feuille.Marque.Message;
        break;
    case TGenreCoup::Bouton:
        r.Suite = SuiteAppui(e, coup.Bouton);
        // The other buttons, and a cup that does not act now, end here with Suite as their only
        // result.
        if (coup.Bouton != TBouton::Gobelet || r.Suite != TSuiteAppui::Agit)
            break;
        switch (EffetGobelet(e)) {
        case TEffetGobelet::Combinaison:
            r.Message = TMessage::Combinaison;
            break;
        case TEffetGobelet::PrendColonne:
            // Fait follows the takeover, so a column that was not taken reports no move done.
            r.ColonnePrise = PrendColonneOrdi(e, true);
            r.Fait = r.ColonnePrise;
            break;
        case TEffetGobelet::Lance:
            DebuteJet(e, true);
            r.JetOuvert = r.Fait = true;
            break;
        }
        break;
    }
    return r;
}
