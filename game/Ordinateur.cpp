// The computer's five steps and the dice moves of its keeping step.
#include "Ordinateur.h"

#include "Tapis.h"
#include "Tour.h"

#include <functional>

std::optional<TDeplacementDe> DeplacementDe(const TEtatJeu &e, int n) {
    const std::optional<TCase> ancre = BlocDuDe(e, n);
    if (!ancre)
        return std::nullopt;
    const int c = ancre->Colonne, r = ancre->Ligne;
    const bool garder = e.DesAGarder[static_cast<std::size_t>(n)] != 0;
    if (!garder && e.Case(c - 1, r) == CaseGardee)
        return TDeplacementDe{false, CibleBac(n)};
    if (garder && e.Case(c - 1, r) == CaseSurTapis)
        return TDeplacementDe{true, CibleDe(c, r)};
    return std::nullopt;
}

bool VoeuxExauces(const TEtatJeu &e) {
    for (std::size_t i = 1; i <= 5; ++i)
        if ((e.DesAGarder[i] != 0) != (e.DeDeCote[i] != 0))
            return false;
    return true;
}

namespace {

// The sheet as it stands: any score written changes it.
std::size_t EmpreinteFeuille(const TEtatJeu &e) {
    std::size_t h = 1469;
    for (std::size_t l = 1; l <= NbLignesScore; ++l)
        for (std::size_t j = 1; j <= MaxJoueurs; ++j)
            h = h * 1000003u ^ std::hash<std::int32_t>{}(e.Scores[l][j]);
    return h * 1000003u ^ (static_cast<std::size_t>(e.JoueurCourant) << 8 | e.NumTour);
}

} // namespace

bool TVeilleOrdi::Egare(TEtatJeu &e) {
    if (const std::size_t empreinte = EmpreinteFeuille(e); empreinte != empreinte_) {
        empreinte_ = empreinte;
        etapes_ = 0;
    }
    if (++etapes_ <= EtapesSansMarqueMax)
        return false;
    etapes_ = 0;
    // As the cup would take it; at the last step the column is already another's.
    PrendColonneOrdi(e, true);
    e.JeuAuto = false;
    e.EtapeOrdi = EtapeLancer;
    return true;
}
