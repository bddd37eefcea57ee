// The computer's turn as a machine of five steps: what each step does next, played out by the
// window with its pointer and waits, and replayed without a window by the lab's solo game.
#pragma once

#include "Etat.h"
#include "Glisse.h"
#include "Strategie.h"
#include "Tour.h"

#include <cstddef>
#include <optional>

// The pause of the thinking step, with the help cursor shown.
inline constexpr int PauseReflexionMs = 2000;

// Passes of the dice moves that may end with the wishes still unmet, each gliding on from where
// the last one stopped; then the throw goes ahead with the dice as they lie.
inline constexpr int RepetitionsMouvement = 8;

// At a tick the computer plays when the current column is its own, or when its last step (the
// pointer back to the cup) is still to come: JeuAuto is set and true is returned. Otherwise the
// turn is no longer its own (a person scored for it, a new game) and JeuAuto goes down.
inline bool OrdinateurJoue(TEtatJeu &e);

// The step to run now and where its glide goes. EtapeOrdi is made sound first: a value outside
// 1..5 (a hand-edited file) starts the turn with a throw, and a scoring step with no row chosen
// (a turn resumed after a start) decides again, as does a dice-moving step whose wishes were
// not decided since the state file was read (VoeuxOublies): it would throw the dice it meant
// to keep.
//   EtapeLancer    glide to the cup, then throw, also when a take-over stopped the glide;
//   EtapeReflechir glide to the rest point, then PenseOrdi and PauseReflexionMs of thinking;
//   EtapeBouger    the dice moves (DeplacementDe) until the wishes are met; no glide of its own;
//   EtapeMarquer   glide to the chosen row's cell, then score under the pointer;
//   EtapeRetour    glide back to the cup.
struct TPasOrdi {
    TEtapeOrdi Etape = EtapeLancer;
    TPointFenetre Cible;
};
inline TPasOrdi PasOrdi(TEtatJeu &e);

// The thinking step's decision (Reflexion) and the step it calls for next: the dice moved, or the
// row scored. The step is set at once, so that a game saved during the pause resumes after it.
inline TDecision PenseOrdi(TEtatJeu &e);

// The step played out: EtapeOrdi moves on, and the turn ends after EtapeRetour. The thinking
// step leaves it as PenseOrdi set it. A step whose JeuAuto went down meanwhile (a take-over, a
// new game, the end of the game) keeps a throw that was set meanwhile, else decides again.
inline void FinPasOrdi(TEtatJeu &e, TEtapeOrdi etape);

// A die that does not lie where its wish wants it: glide to Cible, then put it back from its slot
// (Reposer) or set it aside from the mat (Ecarter).
struct TDeplacementDe {
    bool Ecarter = false;
    TPointFenetre Cible;
};
std::optional<TDeplacementDe> DeplacementDe(const TEtatJeu &e, int n);

// Every die lies where its wish wants it: aside when kept, on the mat when thrown.
bool VoeuxExauces(const TEtatJeu &e);

// Counts the steps run while the sheet stays as it was: a turn takes ten at most (1, 2, 3 three
// times over, then 4 and 5), so a computer that runs more keeps missing its targets.
class TVeilleOrdi {
  public:
    static constexpr int EtapesSansMarqueMax = 60;
    // One more step. When the computer has run too many without the sheet changing, its turn
    // ends as a take-over by the cup ends it (its column, if current, goes to the person), the
    // count starts again and true is returned.
    bool Egare(TEtatJeu &e);

  private:
    int etapes_ = 0;
    std::size_t empreinte_ = 0;
};

// The steps run a few times a turn, thousands of turns a second in the lab: kept inline.
inline bool OrdinateurJoue(TEtatJeu &e) {
    e.JeuAuto = e.EtapeOrdi == EtapeRetour || JoueurCourantEst(e, NomOrdinateur);
    return e.JeuAuto;
}

inline TPasOrdi PasOrdi(TEtatJeu &e) {
    if (e.EtapeOrdi < EtapeLancer || e.EtapeOrdi > EtapeRetour)
        e.EtapeOrdi = EtapeLancer;
    if (e.EtapeOrdi == EtapeMarquer && (e.LigneChoisie < LigneAs || e.LigneChoisie > LigneBonus))
        e.EtapeOrdi = EtapeReflechir;
    if (e.EtapeOrdi == EtapeBouger && e.VoeuxOublies)
        e.EtapeOrdi = EtapeReflechir;
    TPasOrdi pas;
    pas.Etape = static_cast<TEtapeOrdi>(e.EtapeOrdi);
    switch (pas.Etape) {
    case EtapeLancer:
    case EtapeRetour:
        pas.Cible = CibleGobelet;
        break;
    case EtapeReflechir:
        pas.Cible = CibleRepos;
        break;
    case EtapeMarquer:
        pas.Cible = CibleFeuille(e.LigneChoisie, e.JoueurCourant);
        break;
    case EtapeBouger:
        break;
    }
    return pas;
}

inline TDecision PenseOrdi(TEtatJeu &e) {
    const TDecision d = Reflexion(e);
    e.VoeuxOublies = false;
    e.EtapeOrdi = d.Marquer ? EtapeMarquer : EtapeBouger;
    return d;
}

inline void FinPasOrdi(TEtatJeu &e, TEtapeOrdi etape) {
    switch (etape) {
    case EtapeLancer:
        e.EtapeOrdi = e.JeuAuto ? EtapeReflechir : EtapeLancer;
        break;
    case EtapeReflechir:
        break;
    case EtapeBouger:
    case EtapeMarquer:
        if (e.JeuAuto)
            e.EtapeOrdi = etape == EtapeBouger ? EtapeLancer : EtapeRetour;
        else if (e.EtapeOrdi != EtapeLancer)
            e.EtapeOrdi = EtapeReflechir;
        break;
    case EtapeRetour:
        e.JeuAuto = false;
        e.EtapeOrdi = EtapeLancer;
        break;
    }
}
