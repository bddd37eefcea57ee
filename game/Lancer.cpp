// The throw: landing places, set-up, the animation's loop and steps, kept places.
#include "Lancer.h"

#include <cassert>

namespace {

std::size_t I(int n) { return static_cast<std::size_t>(n); }

// Counts what it hands out, for the attempts' report.
class Compteur {
  public:
    Compteur(IHasard &h, int &tirages) : h_(h), tirages_(tirages) {}
    int operator()(int n) {
        ++tirages_;
        return h_.Tirage(n);
    }

  private:
    IHasard &h_;
    int &tirages_;
};

// The rows of the five places. With seven or eight players each place has its own band.
std::array<int, 5> TireLignes(int NbJoueurs, Compteur &hasard) {
    std::array<int, 5> lignes{};
    if (NbJoueurs > 6) {
        lignes[0] = hasard(3) + 1;
        lignes[1] = hasard(3) + 3;
        lignes[2] = hasard(3) + 5;
        lignes[3] = hasard(3) + 7;
        lignes[4] = hasard(2) + 8;
    } else {
        for (int &r : lignes)
            r = hasard(9) + 1;
    }
    return lignes;
}

void Reserve(TEtatJeu &e, TCase a) {
    for (int c : {a.Colonne, a.Colonne - 1})
        for (int r : {a.Ligne, a.Ligne + 1})
            e.Case(c, r) = CaseReservee;
}

bool Eligible(const TEtatJeu &e, int n) { return e.DeDeCote[I(n)] == 0 && !e.Des[I(n)].Arrive; }

// The picture of this step by the die's movement; Pas is already raised. The last step is the
// one that begins on the landing column.
void ChoisitImage(const TDe &d, IHasard &hasard, int &pose, int &face) {
    const bool derniere = d.Colonne == d.Cible;
    const bool impair = d.Pas % 2 != 0;
    face = d.Valeur;
    switch (d.Allure) {
    case 2: // slide: flat or turned by the counter, to the end
        pose = impair ? 2 : 1;
        break;
    case 3: // spin: the faces go round; it stops flat or turned at random
        if (derniere) {
            pose = hasard.Tirage(2) == 0 ? 1 : 2;
        } else {
            face = (d.Pas / 2) % 6 + 1;
            pose = (d.Valeur <= 3 ? 4 : 6) + (impair ? 1 : 0);
        }
        break;
    default: // roll: flat and on an edge in turn, flat at the end
        pose = derniere || impair ? 1 : 3;
        break;
    }
}

// One step of die n drawn in the given pose; nothing when its way is occupied.
std::optional<TEtapeAnimation> Avance(TEtatJeu &e, TAnimation &a, int n, int pose, int face) {
    TDe &d = e.Des[I(n)];
    const int c = d.Colonne, r = d.Ligne;
    if (e.Case(c, r) != CaseLibre || e.Case(c, r + 1) != CaseLibre) {
        a.DeBloque = true;
        return std::nullopt;
    }
    TEtapeAnimation etape;
    etape.n = n;
    etape.AttenteMs = 170 - 10 * a.DesRoulants;
    if (c > 1) {
        // Where the die was drawn last, one column to the right.
        etape.AEffacer = TRectangle{YDe(r), XDe(c - 1), YDe(r) + HauteurDe, XDe(c - 1) + LargeurDe};
        LibereBloc(e, {c - 1, r});
    }
    int nouvelle = c;
    if (c < d.Cible) {
        // Up to DesRoulants columns over free cells, one short of the landing column at most.
        int k = c + 1;
        while (k != d.Cible && k <= c + a.DesRoulants - 1 && e.Case(k, r) == CaseLibre &&
               e.Case(k, r + 1) == CaseLibre)
            ++k;
        nouvelle = k - 1;
    }
    etape.Colonne = nouvelle;
    etape.Ligne = r;
    etape.X = XDe(nouvelle);
    etape.Y = YDe(r);
    etape.Pose = pose;
    etape.Face = face;
    EcritBloc(e, {nouvelle, r}, n, CaseSurTapis, pose);
    if (nouvelle == d.Cible) {
        d.Arrive = true;
        --a.DesRoulants;
    } else {
        d.Colonne = nouvelle + 1;
    }
    return etape;
}

} // namespace

TPlaces ChoisitPlaces(TEtatJeu &e, IHasard &source) {
    assert(e.NbJoueurs >= 1 && e.NbJoueurs <= MaxJoueurs);
    TPlaces p;
    Compteur hasard(source, p.Tirages);
    const int largeur = 12 - e.NbJoueurs;
    for (;;) {
        ++p.Essais;
        const auto lignes = TireLignes(e.NbJoueurs, hasard);
        int tirages = 0;
        bool echec = false;
        for (std::size_t k = 0; k < 5 && !echec; ++k)
            for (;;) {
                const TCase place{hasard(largeur) + 4, lignes[k]};
                if (++tirages >= TiragesParEssai) {
                    echec = true;
                    break;
                }
                if (BlocLibre(e, place)) {
                    Reserve(e, place);
                    p.Places[k] = place;
                    break;
                }
            }
        e.Tapis.fill(CaseLibre);
        if (!echec)
            return p;
    }
}

void DonnePlaces(TEtatJeu &e, const std::array<TCase, 5> &places) {
    std::array<bool, 5> donnee{};
    for (std::size_t n = 1; n <= 5; ++n) {
        std::size_t choisie = places.size();
        for (std::size_t k = 0; k < places.size(); ++k)
            if (!donnee[k] &&
                (choisie == places.size() || places[k].Colonne > places[choisie].Colonne))
                choisie = k;
        donnee[choisie] = true;
        e.Des[n].Cible = places[choisie].Colonne;
        e.Des[n].Ligne = places[choisie].Ligne;
    }
}

std::uint8_t PrepareDes(TEtatJeu &e, IHasard &hasard) {
    std::uint8_t roulants = 0;
    for (std::size_t n = 1; n <= 5; ++n) {
        if (e.DeDeCote[n] != 0)
            continue;
        ++roulants;
        TDe &d = e.Des[n];
        d.Valeur = hasard.Tirage(6) + 1;
        d.Allure = hasard.Tirage(3) + 1;
        d.Arrive = false;
        d.Colonne = 1;
        d.Pas = hasard.Tirage(20);
    }
    return roulants;
}

TAnimation DebutLancer(TEtatJeu &e, IHasard &hasard) {
    e.DesEnMouvement = true;
    e.Tapis.fill(CaseLibre);
    hasard.Reinitialise();
    DonnePlaces(e, ChoisitPlaces(e, hasard).Places);
    TAnimation a;
    a.DesRoulants = PrepareDes(e, hasard);
    return a;
}

std::optional<TEtapeAnimation> EtapeSuivante(TEtatJeu &e, TAnimation &a, IHasard &hasard) {
    for (;;) {
        if (a.Suivant > 5) { // end of a pass
            if (!a.Bouge)
                return std::nullopt;
            a.Bouge = false;
            a.Suivant = 1;
        }
        int n = a.Suivant;
        if (a.DeBloque) {
            a.DeBloque = false;
            n = 1;
        }
        a.Suivant = n + 1;
        if (!Eligible(e, n))
            continue;
        a.Bouge = true;
        TDe &d = e.Des[I(n)];
        ++d.Pas;
        int pose = 1, face = d.Valeur;
        ChoisitImage(d, hasard, pose, face);
        if (auto etape = Avance(e, a, n, pose, face))
            return etape;
        // Blocked. With no die before it still moving, the loop would come back to this one
        // and find it blocked again for ever: nothing else can move.
        bool devant = false;
        for (int m = 1; m < n && !devant; ++m)
            devant = Eligible(e, m);
        if (!devant) {
            a.Coincee = true;
            return std::nullopt;
        }
    }
}

int ColonneGardeMax(int NbJoueurs) {
    int c = 12;
    while (XDe(c) < GaucheTapis(NbJoueurs))
        --c;
    return c;
}

void PlaceDesGardes(TEtatJeu &e, IHasard &hasard) {
    const int largeur = ColonneGardeMax(e.NbJoueurs) - 2;
    for (int n = 1; n <= 5; ++n) {
        if (e.DeDeCote[I(n)] == 0)
            continue;
        TCase place;
        do {
            place.Colonne = hasard.Tirage(largeur) + 3;
            place.Ligne = hasard.Tirage(8) + 2;
        } while (!BlocLibre(e, place));
        EcritBloc(e, place, n, CaseGardee, 1);
    }
    e.DesEnMouvement = false;
}
