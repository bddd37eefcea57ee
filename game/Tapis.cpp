// The mat grid's blocks, the clicks on the mat and the tray, the gathering of the dice.
#include "Tapis.h"

#include <algorithm>

namespace {

bool DansLaGrille(TCase k) {
    return k.Colonne >= 0 && k.Colonne < TapisColonnes && k.Ligne >= 0 && k.Ligne < TapisLignes;
}

bool EstUnDe(int n) { return n >= 1 && n <= 5; }

} // namespace

bool BlocLibre(const TEtatJeu &e, TCase a) {
    const int c = a.Colonne, r = a.Ligne;
    return e.Case(c, r) == CaseLibre && e.Case(c, r + 1) == CaseLibre &&
           e.Case(c - 1, r) == CaseLibre && e.Case(c - 1, r + 1) == CaseLibre;
}

void EcritBloc(TEtatJeu &e, TCase a, int n, std::uint8_t droite, int pose) {
    const int c = a.Colonne, r = a.Ligne;
    e.Case(c, r) = CaseAncre;
    e.Case(c, r + 1) = static_cast<std::uint8_t>(n);
    e.Case(c - 1, r) = droite;
    e.Case(c - 1, r + 1) = static_cast<std::uint8_t>(CasePose + pose);
}

void LibereBloc(TEtatJeu &e, TCase a) {
    const int c = a.Colonne, r = a.Ligne;
    e.Case(c, r) = CaseLibre;
    e.Case(c, r + 1) = CaseLibre;
    e.Case(c - 1, r) = CaseLibre;
    e.Case(c - 1, r + 1) = CaseLibre;
}

std::optional<TCase> AncreDuBloc(const TEtatJeu &e, TCase k) {
    if (!DansLaGrille(k))
        return std::nullopt;
    const int v = e.Case(k.Colonne, k.Ligne);
    if (v == CaseLibre)
        return std::nullopt;
    if ((v >= 1 && v <= 5) || v >= 10) // a lower cell
        --k.Ligne;
    if (k.Ligne < 0)
        return std::nullopt;
    if (const int haut = e.Case(k.Colonne, k.Ligne); haut == CaseSurTapis || haut == CaseGardee)
        ++k.Colonne; // the upper right, of a die on the mat or of a kept place
    // Only whole blocks lie in the grid, but a click must never lead outside it.
    if (k.Colonne < 1 || k.Colonne >= TapisColonnes || k.Ligne > TapisLignes - 2)
        return std::nullopt;
    return k;
}

bool DansZoneTapis(int NbJoueurs, int x, int y) {
    return x >= GaucheTapis(NbJoueurs) && x <= DroiteTapis && y >= HautZoneTapis &&
           y <= BasZoneTapis;
}

std::optional<TDeSurTapis> DeSousPointeur(const TEtatJeu &e, int x, int y) {
    if (x > DroiteTapis) // the division would round it into column 0
        return std::nullopt;
    const auto ancre = AncreDuBloc(e, {ColonneSous(x), LigneSous(y)});
    if (!ancre)
        return std::nullopt;
    const int c = ancre->Colonne, r = ancre->Ligne;
    if (e.Case(c, r) == CaseGardee || e.Case(c - 1, r) == CaseGardee)
        return std::nullopt;
    const int n = e.Case(c, r + 1);
    if (!EstUnDe(n))
        return std::nullopt;
    return TDeSurTapis{n, *ancre};
}

std::optional<TDeSurTapis> DeSurTapis(const TEtatJeu &e, int n) {
    if (!EstUnDe(n))
        return std::nullopt;
    for (int c = 1; c < TapisColonnes; ++c)
        for (int r = 0; r + 1 < TapisLignes; ++r)
            if (e.Case(c, r) == CaseAncre && e.Case(c, r + 1) == n &&
                e.Case(c - 1, r) == CaseSurTapis)
                return TDeSurTapis{n, {c, r}};
    return std::nullopt;
}

bool MetDeCote(TEtatJeu &e, const TDeSurTapis &de) {
    const auto i = static_cast<std::size_t>(de.n);
    if (!EstUnDe(de.n) || e.DeDeCote[i] != 0 || e.DesEnJeu == 0)
        return false;
    e.DeDeCote[i] = 1;
    e.Case(de.Ancre.Colonne - 1, de.Ancre.Ligne) = CaseGardee;
    --e.DesEnJeu;
    return true;
}

std::optional<int> PlaceDuBac(int x, int y) {
    if (x < GaucheZoneBac || x > DroiteZoneBac || y < HautZoneBac || y > BasZoneBac)
        return std::nullopt;
    return CaseBacSous(x);
}

std::optional<TCase> BlocDuDe(const TEtatJeu &e, int n) {
    for (int c = 1; c < TapisColonnes; ++c)
        for (int r = 1; r < TapisLignes; ++r)
            if (e.Case(c, r) == n)
                return TCase{c, r - 1};
    return std::nullopt;
}

bool RemetSurTapis(TEtatJeu &e, const TDeSurTapis &de) {
    const auto i = static_cast<std::size_t>(de.n);
    if (!EstUnDe(de.n) || e.DeDeCote[i] == 0 || e.DesEnJeu >= 5)
        return false;
    e.DeDeCote[i] = 0;
    e.Case(de.Ancre.Colonne - 1, de.Ancre.Ligne) = CaseSurTapis;
    ++e.DesEnJeu;
    return true;
}

std::vector<TDeSurTapis> DesSurTapis(const TEtatJeu &e) {
    std::vector<TDeSurTapis> des;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 29; ++c)
            if (e.Case(c, r) == CaseAncre && e.Case(c - 1, r) == CaseSurTapis &&
                EstUnDe(e.Case(c, r + 1)))
                des.push_back({e.Case(c, r + 1), {c, r}});
    return des;
}

void RangeDes(TEtatJeu &e) {
    // Every block is found and cleared before any is written again, so none moves twice.
    std::array<int, 5> trouves{};
    std::size_t nombre = 0;
    for (int c = 1; c <= 29; ++c)
        for (int r = 9; r >= 1; --r)
            if (e.Case(c, r) == CaseAncre) {
                if (nombre < trouves.size())
                    trouves[nombre++] = e.Case(c, r + 1);
                LibereBloc(e, {c, r});
            }
    // A die with no block yet (a new play folder's dice, aside before any throw) joins the
    // others, so that every die lies on the mat once gathered.
    for (int n = 1; n <= 5 && nombre < trouves.size(); ++n)
        if (std::find(trouves.begin(), trouves.begin() + static_cast<std::ptrdiff_t>(nombre), n) ==
            trouves.begin() + static_cast<std::ptrdiff_t>(nombre))
            trouves[nombre++] = n;
    for (std::size_t k = 0; k < nombre; ++k)
        EcritBloc(e, FormationRange[k], trouves[k], CaseSurTapis, 1);
}

// Keeps only whole die blocks that the game could have written: an anchor 9 in columns
// 1..29 and rows 1..9 (where the game looks for them), the die's number 1..5 below it,
// 6 or 7 on its right and a pose 17..23 below that, one block per die. Any other cell
// is cleared: a stray or half-written cell would lead the clicks to a die that is not there.
void NormaliseTapis(TEtatJeu &e) {
    const auto lu = e.Tapis;
    const auto Lue = [&lu](int c, int r) {
        return lu[static_cast<std::size_t>(c * TapisLignes + r)];
    };
    e.Tapis.fill(CaseLibre);
    std::array<bool, 6> vu{};
    for (int c = 1; c <= TapisColonnes - 2; ++c)
        for (int r = 1; r <= TapisLignes - 2; ++r) {
            const int n = Lue(c, r + 1);
            const int droite = Lue(c - 1, r);
            const int pose = Lue(c - 1, r + 1);
            if (Lue(c, r) != CaseAncre || n < 1 || n > 5 || vu[static_cast<std::size_t>(n)] ||
                (droite != CaseSurTapis && droite != CaseGardee) || pose < CasePose + 1 ||
                pose > CasePose + 7)
                continue;
            vu[static_cast<std::size_t>(n)] = true;
            e.Case(c, r) = CaseAncre;
            e.Case(c, r + 1) = static_cast<std::uint8_t>(n);
            e.Case(c - 1, r) = static_cast<std::uint8_t>(droite);
            e.Case(c - 1, r + 1) = static_cast<std::uint8_t>(pose);
        }
}
