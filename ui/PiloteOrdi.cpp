// TPiloteOrdi: the computer player at the window: its steps played with the pointer and waits.
#include "PiloteOrdi.h"

#include "Fermeture.h"
#include "Systeme.h"

#include <optional>

TPiloteOrdi::TPiloteOrdi(TEtatJeu &jeu, TPointeurOrdi &pointeur, IMainOrdi &main)
    : jeu_(jeu), pointeur_(pointeur), main_(main) {}

void TPiloteOrdi::Ordinateur() {
    // The turn is no longer the computer's (a person scored for it, a new game): the loop that
    // runs the steps must end, so JeuAuto goes down with it.
    if (!OrdinateurJoue(jeu_)) {
        pointeur_.Cache();
        return;
    }
    if (veille_.Egare(jeu_)) {
        // The computer keeps missing what it aims at: it has handed its column to the person
        // rather than play on without end.
        main_.ColonneRendue();
        pointeur_.Cache();
        return;
    }

    const TPasOrdi pas = PasOrdi(jeu_);
    switch (pas.Etape) {
    case EtapeLancer:
        // A take-over during the glide still throws, for the person.
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        main_.CliqueGobelet();
        break;
    case EtapeReflechir:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        MontreCurseurAide();
        PenseOrdi(jeu_);
        main_.Delai(PauseReflexionMs);
        RetireCurseurAide();
        break;
    case EtapeBouger:
        Mouvement();
        break;
    case EtapeMarquer:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        main_.JoueSousPointeur(TGenreCoup::Marquer);
        break;
    case EtapeRetour:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        break;
    }
    FinPasOrdi(jeu_, pas.Etape);
    if (!jeu_.JeuAuto)
        pointeur_.Cache();
}

void TPiloteOrdi::Deplace_Mouse(std::int32_t X, std::int32_t Y) {
    main_.Restaure();
    pointeur_.Glisse(X, Y, [this] {
        // Only the computer's own column can be taken over: at the last step the turn has
        // passed on already, and the player who has it now is nobody's to rename.
        if (JoueurCourantEst(jeu_, NomOrdinateur) && main_.AppuiDePersonne())
            main_.DemandeRemplacement();
    });
}

void TPiloteOrdi::Mouvement() {
    for (int passe = 0; passe < RepetitionsMouvement && jeu_.JeuAuto && !Fermeture(); ++passe) {
        AppareilleVoeux(jeu_);
        for (int n = 1; n <= 5; ++n) {
            const std::optional<TDeplacementDe> deplacement = DeplacementDe(jeu_, n);
            if (!deplacement)
                continue;
            Deplace_Mouse(deplacement->Cible.X, deplacement->Cible.Y);
            if (!jeu_.JeuAuto)
                return;
            main_.JoueSousPointeur(deplacement->Ecarter ? TGenreCoup::Ecarter
                                                        : TGenreCoup::Reposer);
        }
        if (VoeuxExauces(jeu_))
            return;
    }
}
