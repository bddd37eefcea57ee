// The keyboard's focus on the main window and the move a key makes.
#include "Clavier.h"

#include "Disposition.h"
#include "Tapis.h"
#include "Tour.h"

#include <algorithm>
#include <cstddef>

namespace {

// The fields are filled top, left, bottom, right, so the arguments change places: (10, 20, 45, 41)
// gives {20, 10, 61, 55}.
TRectangle Rectangle(int x, int y, int largeur, int hauteur) {
    return {y, x, y + hauteur, x + largeur};
}

bool EstDe(int n) { return n >= 1 && n <= 5; }
bool EstLigne(int n) { return n >= 1 && n <= 13; }

// Dice on the mat come first, in the order DesSurTapis gives them, then those set aside by number.
// The first loop skips dice set aside, so that none is listed in both groups.
std::vector<TCible> Des(const TEtatJeu &e) {
    std::vector<TCible> des;
    for (const TDeSurTapis &de : DesSurTapis(e))
        if (EstDe(de.n) && !DeEcarte(e, de.n))
            des.push_back(FocusDe(de.n));
    for (int n = 1; n <= 5; ++n)
        if (DeEcarte(e, n))
            des.push_back(FocusDe(n));
    return des;
}

std::vector<TCible> CasesLibres(const TEtatJeu &e) {
    std::vector<TCible> cases;
    for (int ligne = 1; ligne <= 13; ++ligne)
        if (CaseLibreDuJoueur(e, ligne))
            cases.push_back(FocusCase(ligne));
    return cases;
}

// The one after `c` in `liste`, or before it, round the end; the first (or last) when `c` is not
// in it; `c` itself when the list is empty.
TCible Voisin(const std::vector<TCible> &liste, TCible c, bool suivant) {
    if (liste.empty())
        return c;
    const auto i = std::find(liste.begin(), liste.end(), c);
    const auto taille = static_cast<std::ptrdiff_t>(liste.size());
    if (i == liste.end())
        return suivant ? liste.front() : liste.back();
    // Going back adds taille - 1 instead of taking 1 away, which keeps the remainder from being
    // negative: from the first of 5 entries, (0 + 4) % 5 gives 4, the last.
    const std::ptrdiff_t k = (i - liste.begin() + (suivant ? 1 : taille - 1)) % taille;
    return liste[static_cast<std::size_t>(k)];
}

} // namespace

// The range is tested before the array is read, so a number outside 1 to 5 simply gives false.
bool DeEcarte(const TEtatJeu &e, int n) {
    return EstDe(n) && e.DeDeCote[static_cast<std::size_t>(n)] != 0;
}

// The cup is put in whatever the state, so the list is never empty even with no die shown and no
// free cell.
std::vector<TCible> OrdreFocus(const TEtatJeu &e) {
    std::vector<TCible> ordre{FocusGobelet()};
    for (const TCible &c : Des(e))
        ordre.push_back(c);
    for (const TCible &c : CasesLibres(e))
        ordre.push_back(c);
    for (TBouton b : BoutonsDeGauche)
        ordre.push_back(FocusBouton(b));
    return ordre;
}

// The state may have changed since the focus was set, so a target that no longer holds is
// replaced. A cell already taken gives way to the next free row below, then to the nearest above,
// then to the cup: from row 5, rows 6 to 13 are tried, then 4 down to 1.
TCible RecaleFocus(const TEtatJeu &e, TCible c) {
    switch (c.Genre) {
    case TGenreCible::Gobelet:
        return c;
    case TGenreCible::De:
        // A die not shown (none on a mat not thrown yet) is nothing to rest on.
        return DeEcarte(e, c.n) || (EstDe(c.n) && DeSurTapis(e, c.n)) ? c : FocusGobelet();
    case TGenreCible::Bouton:
        return std::find(std::begin(BoutonsDeGauche), std::end(BoutonsDeGauche), c.Bouton) !=
                       std::end(BoutonsDeGauche)
                   ? c
                   : FocusGobelet();
    case TGenreCible::Case:
        break;
    }
    if (CaseLibreDuJoueur(e, c.n))
        return c;
    for (int ligne = c.n + 1; ligne <= 13; ++ligne)
        if (CaseLibreDuJoueur(e, ligne))
            return FocusCase(ligne);
    // The min keeps the search on the sheet when c.n lies beyond the last row: 20 starts at 13,
    // not 19.
    for (int ligne = std::min(c.n - 1, 13); ligne >= 1; --ligne)
        if (CaseLibreDuJoueur(e, ligne))
            return FocusCase(ligne);
    return FocusGobelet();
}

// The same target sets a die aside or puts it back, depending on where it is now. The state is
// only read: the move is returned for the caller to carry out.
TCoup CoupDeLaCible(const TEtatJeu &e, TCible c) {
    switch (c.Genre) {
    case TGenreCible::De:
        return DeEcarte(e, c.n) ? CoupReposer(c.n) : CoupEcarter(c.n);
    case TGenreCible::Case:
        return CoupMarquer(c.n);
    case TGenreCible::Bouton:
        return CoupBouton(c.Bouton);
    case TGenreCible::Gobelet:
        break;
    }
    return CoupLancer();
}

TReponseTouche RepondTouche(const TEtatJeu &e, TCible focus, TTouche t, int n) {
    // Done before the key is looked at, so that moving and acting both start from a target that
    // still holds; keys that don't move the focus return this corrected one too.
    focus = RecaleFocus(e, focus);
    TReponseTouche r{focus, std::nullopt};
    switch (t) {
    case TTouche::Suivant:
    case TTouche::Precedent:
        r.Focus = Voisin(OrdreFocus(e), focus, t == TTouche::Suivant);
        break;
    case TTouche::Haut:
    case TTouche::Bas:
        // From a focus that isn't a cell, such as the cup, Bas enters at the first free row and
        // Haut at the last.
        r.Focus = Voisin(CasesLibres(e), focus, t == TTouche::Bas);
        break;
    case TTouche::Gauche:
    case TTouche::Droite:
        r.Focus = Voisin(Des(e), focus, t == TTouche::Droite);
        break;
    case TTouche::Agir:
        r.Coup = CoupDeLaCible(e, focus);
        break;
    case TTouche::Lancer:
        r.Coup = CoupLancer();
        break;
    case TTouche::Chiffre:
        // A digit acts on its die directly and leaves the focus where it was; one outside 1 to 5
        // gives no move.
        if (EstDe(n))
            r.Coup = CoupDeLaCible(e, FocusDe(n));
        break;
    case TTouche::Aide:
        r.Coup = CoupBouton(TBouton::Aide);
        break;
    case TTouche::Quitter:
        r.Coup = CoupBouton(TBouton::Quitter);
        break;
    case TTouche::Parametres:
        r.Coup = CoupBouton(TBouton::Parametres);
        break;
    }
    return r;
}

// The cup and the buttons get no rectangle here, nor does a die that is neither set aside nor on
// the mat.
std::optional<TRectangle> CadreDeLaCible(const TEtatJeu &e, TCible c) {
    if (c.Genre == TGenreCible::De && EstDe(c.n)) {
        if (DeEcarte(e, c.n))
            return Rectangle(XBac(c.n), YBac, LargeurDe, HauteurDe);
        if (const auto de = DeSurTapis(e, c.n))
            return Rectangle(XDe(de->Ancre.Colonne), YDe(de->Ancre.Ligne), LargeurDe, HauteurDe);
        return std::nullopt;
    }
    if (c.Genre == TGenreCible::Case && EstLigne(c.n) && e.JoueurCourant >= 1 &&
        e.JoueurCourant <= MaxJoueurs) {
        // The cell's white area: from the column's edge + 1, from the row's top.
        return Rectangle(XColonne(e.JoueurCourant) + 1, YLignes[c.n - 1] - BordY, LargeurCellule,
                         HauteurCellule);
    }
    return std::nullopt;
}
