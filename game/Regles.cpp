// The scoring tests, the row values, the bonuses and the totals.
#include "Regles.h"

// Turns the faces of the five dice into row values and writes them into a player's column.
// MarqueLigne handles a click: it gets the value from ValeurLigne through the LignesFeuille table,
// then rebuilds the subtotals, the bonus and the grand total. The equal-dice tests share
// NbParFace, which FaceRepetee overwrites at each call. CaseVide marks an open cell and lies above
// any score, so the sums take only cells below it.
int SommeDes(const TEtatJeu &e) {
    int s = 0;
    for (std::size_t i = 1; i <= 5; ++i)
        s += e.Des[i].Valeur;
    return s;
}

bool FaceRepetee(TEtatJeu &e, int n) {
    e.NbParFace.remplir(0);
    for (std::size_t i = 1; i <= 5; ++i) {
        const int f = e.Des[i].Valeur;
        if (f >= 1 && f <= 6)
            ++e.NbParFace[static_cast<std::size_t>(f)];
    }
    for (std::size_t f = 1; f <= 6; ++f)
        if (e.NbParFace[f] == n)
            return true;
    return false;
}

int NombreDeFace(const TEtatJeu &e, int f) {
    int n = 0;
    for (std::size_t i = 1; i <= 5; ++i)
        n += e.Des[i].Valeur == f;
    return n;
}

bool FacePresente(const TEtatJeu &e, int f) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (e.Des[i].Valeur == f)
            return true;
    return false;
}

unsigned FacesPresentes(const TEtatJeu &e) {
    unsigned faces = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
        const int f = e.Des[i].Valeur;
        if (f >= 1 && f <= 6)
            faces |= 1u << f;
    }
    return faces;
}

bool PetiteSuite(const TEtatJeu &e) {
    const unsigned faces = FacesPresentes(e);
    auto p = [&](int f) { return (faces >> f) & 1u; };
    // The three short runs 1-2-3-4, 2-3-4-5 and 3-4-5-6 all hold 3 and 4, so those are tested
    // first and one of three couples completes the run.
    return p(3) && p(4) && ((p(2) && p(5)) || (p(1) && p(2)) || (p(5) && p(6)));
}

bool GrandeSuite(const TEtatJeu &e) {
    const unsigned faces = FacesPresentes(e);
    auto p = [&](int f) { return (faces >> f) & 1u; };
    return p(2) && p(3) && p(4) && p(5) && (p(1) || p(6));
}

std::int32_t ValeurBrelan(TEtatJeu &e) {
    // FaceRepetee wants an exact count, so four and five equal dice are asked for separately: 4 4
    // 4 4 2 fails the test for 3 but still scores 18.
    return FaceRepetee(e, 3) || FaceRepetee(e, 4) || FaceRepetee(e, 5) ? SommeDes(e) : 0;
}

std::int32_t ValeurCarre(TEtatJeu &e) {
    return FaceRepetee(e, 4) || FaceRepetee(e, 5) ? SommeDes(e) : 0;
}

std::int32_t ValeurFull(TEtatJeu &e) {
    // 3 3 3 5 5 answers true to both 3 and 2; five equal dice also count as a full house.
    return (FaceRepetee(e, 3) && FaceRepetee(e, 2)) || FaceRepetee(e, 5) ? 25 : 0;
}

std::int32_t ValeurPetite(TEtatJeu &e) { return PetiteSuite(e) ? 30 : 0; }
std::int32_t ValeurGrande(TEtatJeu &e) { return GrandeSuite(e) ? 40 : 0; }
std::int32_t ValeurYam(TEtatJeu &e) { return FaceRepetee(e, 5) ? 50 : 0; }
std::int32_t ValeurChance(TEtatJeu &e) { return SommeDes(e); }

std::int32_t ValeurLigne(TEtatJeu &e, int ligne) {
    // Stops at row 13 because row 14 has a null Valeur in the table.
    if (ligne < LigneAs || ligne > LigneChance)
        return 0;
    return LignesFeuille[static_cast<std::size_t>(ligne)].Valeur(e);
}

namespace {
std::int32_t &Cellule(TEtatJeu &e, int ligne, int joueur) {
    return e.Scores[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(joueur)];
}

std::int32_t SommeLignes(TEtatJeu &e, int de, int a, int joueur) {
    std::int32_t s = 0;
    for (int k = de; k <= a; ++k)
        if (Cellule(e, k, joueur) < CaseVide)
            s += Cellule(e, k, joueur);
    return s;
}

void CalculeTotal(TEtatJeu &e, int joueur) {
    const std::int32_t bonus = Cellule(e, LigneBonus, joueur);
    e.Totaux[static_cast<std::size_t>(joueur)] = Cellule(e, LigneTotal1, joueur) +
                                                 Cellule(e, LigneTotal2, joueur) +
                                                 (bonus < CaseVide ? bonus : 0);
}
} // namespace

bool AppliqueBonusHaut(TEtatJeu &e, int joueur) {
    if (Cellule(e, LigneTotal1, joueur) <= SeuilBonus)
        return false;
    std::int32_t &bonus = Cellule(e, LigneBonus, joueur);
    // Repeating this is harmless, as 30 stays 30 and 80 stays 80. An upper total of 60 leaves row
    // 14 alone; 61 writes 30, or turns a YAM bonus of 50 into 80.
    bonus = (bonus == BonusYam || bonus == BonusDouble) ? BonusDouble : BonusHaut;
    return true;
}

void CalculeTotaux(TEtatJeu &e, int joueur) {
    Cellule(e, LigneTotal1, joueur) = SommeLignes(e, LigneAs, LigneSix, joueur);
    Cellule(e, LigneTotal2, joueur) = SommeLignes(e, LigneBrelan, LigneChance, joueur);
    CalculeTotal(e, joueur);
}

TMarque MarqueLigne(TEtatJeu &e, int ligne) {
    TMarque m;
    if (ligne < LigneAs || ligne > LigneChance)
        return m;
    const int j = e.JoueurCourant;
    // This branch also takes a YAM whose bonus is already 50 or 80. Nothing is written then, and
    // the click is refused below before any total is touched.
    if (ligne == LigneYam && Cellule(e, LigneYam, j) == 50 && FaceRepetee(e, 5)) {
        // A second YAM on a Yam row that holds 50 earns the bonus once, and a turn.
        std::int32_t &bonus = Cellule(e, LigneBonus, j);
        if (bonus == CaseVide || bonus == BonusHaut) {
            bonus = bonus == BonusHaut ? BonusDouble : BonusYam;
            m.TourEnPlus = true;
            m.CaseRemplie = true;
            m.LigneEcrite = LigneBonus;
            if (!(e.Joueurs[static_cast<std::size_t>(j)] == NomOrdinateur))
                m.Message = TMessage::TourEnPlus;
        }
    } else if (Cellule(e, ligne, j) == CaseVide) {
        Cellule(e, ligne, j) = ValeurLigne(e, ligne);
        m.CaseRemplie = true;
        m.LigneEcrite = ligne;
    }
    if (!m.CaseRemplie) {
        m.Message = TMessage::CaseVide;
        return m;
    }
    // The order matters: the bonus test reads row 15, and the grand total reads rows 14, 15 and
    // 16.
    Cellule(e, LigneTotal1, j) = SommeLignes(e, LigneAs, LigneSix, j);
    m.BonusHautEcrit = AppliqueBonusHaut(e, j);
    Cellule(e, LigneTotal2, j) = SommeLignes(e, LigneBrelan, LigneChance, j);
    CalculeTotal(e, j);
    return m;
}
