// The computer's rules, tested in a fixed order: the first one that applies decides.
#include "Strategie.h"
#include "Regles.h"

// Decides one thinking step of the computer: which dice to throw again, or which row to score.
// Reflexion has Analyse read dice, sheet and round once, then a series of five, four or three
// equal dice goes to GroupeA, GroupeB or GroupeC; what they leave open falls to GroupeD, which may
// end in GroupeE. The answer travels through the state: DesAGarder holds 1 for a die kept and 0
// for one thrown, LigneChoisie the row. The thresholds from TireSeuils steer the rules, so they
// must be drawn before the first decision.
void TireSeuils(TEtatJeu &e, IHasard &hasard) {
    hasard.Reinitialise();
    e.SeuilSomme = static_cast<std::uint8_t>(hasard.Tirage(5) + 18);
    e.TourSeuilBas = static_cast<std::uint8_t>(hasard.Tirage(4) + 3);
    e.TourSeuilHaut = static_cast<std::uint8_t>(hasard.Tirage(4) + 8);
}

namespace {

std::size_t I(int k) { return static_cast<std::size_t>(k); }

// What a rule did: nothing (the next rule decides), kept dice, or chose a row.
enum class TIssue { Aucune, Garde, Marque };

// What the rules look at, worked out once per call.
struct TAnalyse {
    unsigned Faces = 0; // bit f: some die shows f
    int Somme = 0;
    bool SommeHaute = false;
    bool YamOuvert = false;
    int Serie = 0; // 5, 4 or 3 dice of face V; 0 when none
    int V = 0;
    bool Paire = false;      // some face on exactly two dice, V1 the lowest
    bool DeuxPaires = false; // then V1 the higher pair face, V2 the lower
    int V1 = 0;
    int V2 = 0;
    bool Grande = false;
    bool Petite = false;
    // 1 for 1-2-3-4, 2 for 2-3-4-5, 3 for 3-4-5-6; when two of them fit, the lower is taken, so
    // 1-2-3-4-5 gives 1.
    int SortePetite = 0;
    int SorteTrou = 0;   // gapped four: 1 for 1-2-4-5, 2 for 2-3-5-6
    int SorteSuite3 = 0; // run of three: 1 for 1-2-3 .. 4 for 4-5-6, the highest
    bool Tot = false, Milieu = false, Tard = false;
    bool Lancers = false; // throws left
};

bool Libre(const TEtatJeu &e, int k) { return e.Scores[I(k)][e.JoueurCourant] == CaseVide; }
int De(const TEtatJeu &e, int n) { return e.Des[I(n)].Valeur; }
bool Presente(const TAnalyse &a, int f) { return (a.Faces >> f) & 1u; }

TAnalyse Analyse(TEtatJeu &e) {
    TAnalyse a;
    a.Somme = SommeDes(e);
    a.SommeHaute = a.Somme > e.SeuilSomme;
    const std::int32_t yam = e.Scores[LigneYam][e.JoueurCourant];
    const std::int32_t bonus = e.Scores[LigneBonus][e.JoueurCourant];
    // A filled Yam row can still earn the second-YAM bonus if it was scored above 0 and row 14
    // does not hold that bonus yet. A Yam row sacrificed at 0 closes it for good.
    const bool bonusOuvert =
        yam != CaseVide && yam > 0 && (bonus == CaseVide || bonus == BonusHaut);
    a.YamOuvert = Libre(e, LigneYam) || bonusOuvert;

    a.Faces = FacesPresentes(e);
    // One count serves every question: the dice do not change during the call.
    FaceRepetee(e, 5);
    const auto repetee = [&](int n) {
        for (std::size_t f = 1; f <= 6; ++f)
            if (e.NbParFace[f] == n)
                return true;
        return false;
    };
    for (int n : {5, 4, 3})
        if (repetee(n)) {
            a.Serie = n;
            for (int f = 1; f <= 6; ++f)
                if (e.NbParFace[I(f)] == n)
                    a.V = f;
            break;
        }
    a.Paire = repetee(2);
    if (a.Paire) {
        for (int f = 6; f >= 1; --f)
            if (e.NbParFace[I(f)] == 2)
                a.V1 = f; // ends on the lowest
        // Beside three equal dice there is room for one pair only. From 2 2 5 5 6, V1 is first 2,
        // then the loop leaves V1 at 5 and V2 at 2.
        if (a.Serie != 3)
            for (int f = a.V1 + 1; f <= 6; ++f)
                if (e.NbParFace[I(f)] == 2) {
                    a.DeuxPaires = true;
                    a.V2 = a.V1;
                    a.V1 = f;
                }
    }

    auto p = [&](int f) { return Presente(a, f); };
    a.Grande = GrandeSuite(e);
    a.Petite = PetiteSuite(e);
    if (a.Petite)
        a.SortePetite = p(1) && p(2) ? 1 : p(2) && p(3) ? 2 : 3;
    // The face in the gap is not tested, so 1-2-3-4-5 gives 1 as well; GroupeD tries the full runs
    // before it reads this.
    if (p(1) && p(2) && p(4) && p(5))
        a.SorteTrou = 1;
    else if (p(2) && p(3) && p(5) && p(6))
        a.SorteTrou = 2;
    for (int k = 1; k <= 4; ++k)
        if (p(k) && p(k + 1) && p(k + 2))
            a.SorteSuite3 = k;

    // With limits 4 and 9, rounds 1 to 4 are early, 5 to 9 are in the middle and 10 onwards are
    // late.
    a.Tot = e.NumTour <= e.TourSeuilBas;
    a.Tard = e.NumTour > e.TourSeuilHaut;
    a.Milieu = !a.Tot && !a.Tard;
    a.Lancers = e.NumLancer < 4;
    return a;
}

} // namespace

void FixerTous(TEtatJeu &e, std::uint8_t v) { e.DesAGarder.remplir(v); }

void RelancerDe(TEtatJeu &e, int n) { e.DesAGarder[I(n)] = 0; }

void RelancerUnDe(TEtatJeu &e, int f) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (e.Des[i].Valeur == f) {
            e.DesAGarder[i] = 0;
            break;
        }
}

void RelancerFace(TEtatJeu &e, int f) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (e.Des[i].Valeur == f)
            e.DesAGarder[i] = 0;
}

void GarderFace(TEtatJeu &e, int f) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (e.Des[i].Valeur == f)
            e.DesAGarder[i] = 1;
}

namespace {

TIssue Marque(TEtatJeu &e, int k) {
    e.LigneChoisie = k;
    return TIssue::Marque;
}

TIssue GarderSeulement(TEtatJeu &e, int f) {
    FixerTous(e, 0);
    GarderFace(e, f);
    return TIssue::Garde;
}

// Keep only V, then throw die 1 when it shows V, otherwise die 2.
TIssue GarderQuatreSurCinq(TEtatJeu &e, int v) {
    GarderSeulement(e, v);
    // Of four equal dice at most one other die is odd, so the die picked here shows V: two dice
    // are thrown and three kept. From 3 3 3 3 5, dice 1 and 5 go.
    RelancerDe(e, De(e, 1) == v ? 1 : 2);
    return TIssue::Garde;
}

TIssue GroupeA(TEtatJeu &e, const TAnalyse &a) {
    if (a.YamOuvert)
        return Marque(e, LigneYam);
    if (Libre(e, LigneCarre) || Libre(e, LigneBrelan)) {
        const int r = Libre(e, LigneCarre) ? LigneCarre : LigneBrelan;
        // Breaks up five equal dice without losing the row: four stay for LigneCarre, three for
        // LigneBrelan, so the throw can change only the sum.
        auto relance = [&] {
            FixerTous(e, 1);
            RelancerDe(e, 1);
            if (r == LigneBrelan)
                RelancerDe(e, 2);
            return TIssue::Garde;
        };
        if (a.SommeHaute)
            return Marque(e, r);
        if (a.Tard)
            return a.Lancers ? relance() : Marque(e, r);
        if (a.Milieu) {
            if (Libre(e, LigneFull))
                return Marque(e, LigneFull);
            if (Libre(e, a.V))
                return Marque(e, a.V);
            return a.Lancers ? relance() : Marque(e, r);
        }
    }
    if (Libre(e, LigneChance) && a.SommeHaute)
        return Marque(e, LigneChance);
    if (Libre(e, a.V))
        return Marque(e, a.V);
    return TIssue::Aucune;
}

TIssue GroupeB(TEtatJeu &e, const TAnalyse &a) {
    if (a.YamOuvert && a.Lancers)
        return GarderSeulement(e, a.V);
    if (Libre(e, LigneCarre) || Libre(e, LigneBrelan)) {
        const int r = Libre(e, LigneCarre) ? LigneCarre : LigneBrelan;
        if (a.SommeHaute)
            return Marque(e, r);
        if (a.Tard) {
            if (!a.Lancers)
                return Marque(e, r);
            GarderSeulement(e, a.V);
            RelancerDe(e, r == LigneBrelan && De(e, 1) == a.V ? 1 : 2);
            return TIssue::Garde;
        }
        if (a.Milieu) {
            if (Libre(e, LigneFull) && a.Lancers)
                return GarderQuatreSurCinq(e, a.V);
            if (Libre(e, a.V))
                return a.Lancers ? GarderSeulement(e, a.V) : Marque(e, a.V);
            return a.Lancers ? GarderQuatreSurCinq(e, a.V) : Marque(e, r);
        }
    }
    if (Libre(e, LigneChance) && a.SommeHaute)
        return Marque(e, LigneChance);
    if (Libre(e, a.V))
        return a.Lancers ? GarderSeulement(e, a.V) : Marque(e, a.V);
    return TIssue::Aucune;
}

TIssue GroupeC(TEtatJeu &e, const TAnalyse &a) {
    if (a.Paire && e.NumTour > e.TourSeuilBas && Libre(e, LigneFull))
        return Marque(e, LigneFull);
    if ((Libre(e, LigneCarre) || a.YamOuvert) && a.Lancers)
        return GarderSeulement(e, a.V);
    if (Libre(e, LigneBrelan)) {
        if (a.SommeHaute)
            return Marque(e, LigneBrelan);
        if (a.Tard)
            return a.Lancers ? GarderSeulement(e, a.V) : Marque(e, LigneBrelan);
        // With a throw left, all three outcomes below keep V and throw the rest. The tests make a
        // difference only when no throw is left, where a free face row is scored before
        // LigneBrelan.
        if (a.Milieu) {
            if (Libre(e, LigneFull) && a.Lancers && !a.Paire)
                return GarderSeulement(e, a.V);
            if (Libre(e, a.V))
                return a.Lancers ? GarderSeulement(e, a.V) : Marque(e, a.V);
            return a.Lancers ? GarderSeulement(e, a.V) : Marque(e, LigneBrelan);
        }
    }
    if (Libre(e, LigneChance) && a.SommeHaute)
        return Marque(e, LigneChance);
    if (Libre(e, LigneFull) && a.Paire)
        return Marque(e, LigneFull);
    if (Libre(e, a.V))
        return a.Lancers ? GarderSeulement(e, a.V) : Marque(e, a.V);
    return TIssue::Aucune;
}

// Keep all but the pair dice the run rules throw: one of V1, and one of V2 with two pairs.
void GarderToutSaufPaires(TEtatJeu &e, const TAnalyse &a) {
    FixerTous(e, 1);
    if (a.Paire)
        RelancerUnDe(e, a.V1);
    if (a.DeuxPaires)
        RelancerUnDe(e, a.V2);
}

// A wish that throws nothing would be refused by the throw and come back unchanged:
// such a rule does not decide, and the wishes and the step go back to what they were.
bool JetteAuMoinsUnDe(TEtatJeu &e, const Tableau1<std::uint8_t, 5> &avant) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (e.DesAGarder[i] == 0)
            return true;
    // Reached for example from 1 2 3 3 3: no face is on exactly two dice and no outer face shows,
    // so the run rule kept all five.
    e.DesAGarder = avant;
    return false;
}

TIssue GroupeE(TEtatJeu &e, const TAnalyse &a) {
    if (a.SommeHaute && Libre(e, LigneChance))
        return Marque(e, LigneChance);
    if (a.Lancers) {
        // Keeps the dice of the highest face whose row is open, or throws all five when there is
        // none. From 1 3 3 4 6 with row 6 filled and row 4 open, the 4 alone stays.
        FixerTous(e, 0);
        for (int f = 6; f >= 1; --f)
            if (Libre(e, f) && Presente(a, f)) {
                GarderFace(e, f);
                break;
            }
        return TIssue::Garde;
    }
    if (a.Paire && Libre(e, a.V1))
        return Marque(e, a.V1);
    if (a.DeuxPaires && Libre(e, a.V2))
        return Marque(e, a.V2);
    return Marque(e, LigneDeSacrifice(e));
}

TIssue GroupeD(TEtatJeu &e, const TAnalyse &a) {
    if (a.Grande && Libre(e, LigneGrande))
        return Marque(e, LigneGrande);
    if (a.Grande && Libre(e, LignePetite))
        return Marque(e, LignePetite);
    if (a.Petite && Libre(e, LigneGrande) && a.Lancers) {
        if (a.Paire) {
            FixerTous(e, 1);
            RelancerUnDe(e, a.V1);
            return TIssue::Garde;
        }
        // Without a pair the five faces differ, and a full run was scored above, so the odd die is
        // the 6 beside 1-2-3-4 or the 1 beside 3-4-5-6. Here 2-3-4-5 always comes with a pair.
        if (a.SortePetite == 1) {
            FixerTous(e, 1);
            RelancerUnDe(e, 6);
            return TIssue::Garde;
        }
        if (a.SortePetite == 3) {
            FixerTous(e, 1);
            RelancerUnDe(e, 1);
            return TIssue::Garde;
        }
    }
    if (a.Petite && Libre(e, LignePetite))
        return Marque(e, LignePetite);
    // The rules below keep dice for another throw, so with none left GroupeE settles the turn.
    if (!a.Lancers)
        return GroupeE(e, a);

    if (a.SorteTrou != 0 && Libre(e, LigneGrande)) {
        FixerTous(e, 1);
        // Throws the one die outside the gapped four: a double, or the far face. From 1 2 4 5 6
        // the 6 goes, and a 3 then completes 1-2-3-4-5.
        RelancerUnDe(e, a.Paire ? a.V1 : a.SorteTrou == 1 ? 6 : 1);
        return TIssue::Garde;
    }
    if (a.SorteTrou != 0 && Libre(e, LignePetite)) {
        FixerTous(e, 1);
        RelancerUnDe(e, a.Paire ? a.V1 : 6);
        RelancerUnDe(e, a.SorteTrou); // face 1 for 1-2-4-5, face 2 for 2-3-5-6
        return TIssue::Garde;
    }
    const Tableau1<std::uint8_t, 5> avant = e.DesAGarder;
    if (a.SorteSuite3 != 0 && Libre(e, LigneGrande)) {
        GarderToutSaufPaires(e, a);
        // A 6 cannot join 1-2-3-4-5, the one long run that holds 1-2-3, nor a 1 join 2-3-4-5-6,
        // the one that holds 4-5-6. The runs 2-3-4 and 3-4-5 fit both, so an outer die is kept
        // there. From 1 2 3 3 6, one 3 and the 6 are thrown.
        if (a.SorteSuite3 == 1 && Presente(a, 6))
            RelancerFace(e, 6);
        if (a.SorteSuite3 == 4 && Presente(a, 1))
            RelancerFace(e, 1);
        if (JetteAuMoinsUnDe(e, avant))
            return TIssue::Garde;
    }
    if (a.SorteSuite3 != 0 && Libre(e, LignePetite)) {
        GarderToutSaufPaires(e, a);
        // The faces tested below are those the short run cannot use: 1-2-3 waits for a 4, 2-3-4
        // for a 1 or a 5, 3-4-5 for a 2 or a 6, 4-5-6 for a 3. From 2 4 4 5 6, one 4 and the 2 are
        // thrown.
        const int k = a.SorteSuite3;
        if (k == 1 && Presente(a, 6))
            RelancerUnDe(e, 6);
        if (k == 1 && Presente(a, 5))
            RelancerUnDe(e, 5);
        if (k == 2 && Presente(a, 6))
            RelancerUnDe(e, 6);
        if (k == 3 && Presente(a, 1))
            RelancerUnDe(e, 1);
        if (k == 4 && Presente(a, 2))
            RelancerUnDe(e, 2);
        if (k == 4 && Presente(a, 1))
            RelancerUnDe(e, 1);
        if (JetteAuMoinsUnDe(e, avant))
            return TIssue::Garde;
    }
    // From 2 2 3 5 5, sum 17, the 3 alone is thrown, and a 2 or a 5 makes the full house.
    if (a.DeuxPaires && Libre(e, LigneFull) && a.Somme < 20 && e.NumTour > e.TourSeuilBas) {
        FixerTous(e, 0);
        GarderFace(e, a.V1);
        GarderFace(e, a.V2);
        return TIssue::Garde;
    }
    if (a.YamOuvert) {
        if (a.Paire && Libre(e, a.V1))
            return GarderSeulement(e, a.V1);
        if (a.DeuxPaires && Libre(e, a.V2))
            return GarderSeulement(e, a.V2);
        if (a.Paire)
            return GarderSeulement(e, a.V1);
    }
    if (Libre(e, LigneBrelan) || Libre(e, LigneCarre)) {
        if (a.Paire && a.V1 >= 5)
            return GarderSeulement(e, a.V1);
        if (a.Paire && a.Tard)
            return GarderSeulement(e, a.V1);
    }
    if (a.Paire && Libre(e, a.V1))
        return GarderSeulement(e, a.V1);
    if (a.DeuxPaires && Libre(e, a.V2))
        return GarderSeulement(e, a.V2);
    if (Libre(e, LigneChance)) {
        FixerTous(e, 0);
        GarderFace(e, 6);
        GarderFace(e, 5);
        // A 4 stays only beside a lower face: 2 4 4 6 6 throws the 2 alone, while 4 4 5 6 6 throws
        // both 4s.
        if (Presente(a, 1) || Presente(a, 2) || Presente(a, 3))
            GarderFace(e, 4);
        return TIssue::Garde;
    }
    return GroupeE(e, a);
}

} // namespace

int LigneDeSacrifice(const TEtatJeu &e) {
    for (std::uint8_t k : OrdreSacrifice)
        if (Libre(e, k))
            return k;
    return 0;
}

TDecision Reflexion(TEtatJeu &e) {
    TIssue issue = TIssue::Aucune;
    // In round 13 with no throw left the rule groups are skipped: the first row still open in
    // OrdreSacrifice is taken, whatever the dice show.
    if (e.NumTour == 13 && e.NumLancer == LancersEpuises) {
        issue = Marque(e, LigneDeSacrifice(e));
    } else {
        const TAnalyse a = Analyse(e);
        if (a.Serie == 5)
            issue = GroupeA(e, a);
        if (issue == TIssue::Aucune && a.Serie == 4)
            issue = GroupeB(e, a);
        if (issue == TIssue::Aucune && a.Serie == 3)
            issue = GroupeC(e, a);
        // GroupeD always decides, since its last way out, GroupeE, keeps dice or names a row. The
        // test against Garde below therefore leaves only Marque.
        if (issue == TIssue::Aucune)
            issue = GroupeD(e, a);
    }
    TDecision d;
    d.Marquer = issue != TIssue::Garde;
    d.Ligne = d.Marquer ? e.LigneChoisie : 0;
    d.Garder = e.DesAGarder;
    return d;
}

// Trades wishes between two dice of the same face when one is aside but to be thrown and the other
// on the mat but to be kept. If dice 1 and 2 both show 4, with die 1 aside, wish 0, and die 2 on
// the mat, wish 1, the wishes swap and neither die has to move. The faces kept stay the same.
void AppareilleVoeux(TEtatJeu &e) {
    auto &voeu = e.DesAGarder;
    const auto &cote = e.DeDeCote;
    // Looking only at later dice is enough: both directions of the trade are tested for i, so each
    // pair is met once.
    for (std::size_t i = 1; i <= 4; ++i) {
        if (voeu[i] == 0 && cote[i] == 1)
            for (std::size_t j = i + 1; j <= 5; ++j)
                if (voeu[j] == 1 && cote[j] == 0 && e.Des[j].Valeur == e.Des[i].Valeur) {
                    voeu[i] = 1;
                    voeu[j] = 0;
                    break;
                }
        if (voeu[i] == 1 && cote[i] == 0)
            for (std::size_t j = i + 1; j <= 5; ++j)
                if (voeu[j] == 0 && cote[j] == 1 && e.Des[j].Valeur == e.Des[i].Valeur) {
                    voeu[i] = 0;
                    voeu[j] = 1;
                    break;
                }
    }
}
