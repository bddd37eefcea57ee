// The game's own French words for the engine's messages, the one place they are written. Free of
// Qt, so that the lab says them too; the window says them through Qt's translation.
#pragma once

#include "Messages.h"
#include "Traduction.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What a screen reader calls the windows' picture buttons, which show no words.
enum class TNomBouton : std::uint8_t { Oui, Non, OK, Fermer, Annuler, NouvellePartie, Valider };
inline constexpr std::array<const char *, 7> TextesNomsBoutons = {
    QT_TRANSLATE_NOOP("Boutons", "Oui"),     QT_TRANSLATE_NOOP("Boutons", "Non"),
    QT_TRANSLATE_NOOP("Boutons", "OK"),      QT_TRANSLATE_NOOP("Boutons", "Fermer"),
    QT_TRANSLATE_NOOP("Boutons", "Annuler"), QT_TRANSLATE_NOOP("Boutons", "Nouvelle partie"),
    QT_TRANSLATE_NOOP("Boutons", "Valider"),
};
static_assert(TextesNomsBoutons.size() == static_cast<std::size_t>(TNomBouton::Valider) + 1);
// And the parameters' name field of player %1.
inline constexpr const char *TexteChampJoueur = QT_TRANSLATE_NOOP("Boutons", "Joueur %1");

// In the order of TMessage.
inline constexpr std::array<const char *, 6> TextesMessages = {
    "",
    QT_TRANSLATE_NOOP("Messages", "Cliquez une combinaison du tableau !"),
    QT_TRANSLATE_NOOP("Messages", "Il n'y a aucun dé en jeux !"),
    QT_TRANSLATE_NOOP("Messages", "Vous gagnez un tour supplémentaire !"),
    QT_TRANSLATE_NOOP("Messages", "Cliquez sur une case vide !"),
    QT_TRANSLATE_NOOP("Messages", "Ouahou ! Excellent score !"),
};
static_assert(TextesMessages.size() == static_cast<std::size_t>(TMessage::Excellent) + 1);

// The French text; nullptr for TMessage::Aucun.
constexpr const char *TexteFrancais(TMessage m) {
    return m == TMessage::Aucun ? nullptr : TextesMessages.at(static_cast<std::size_t>(m));
}

// What a screen reader says of the main window: its objects' names and the announcements of what
// happens on it (AccesJeu.h). The arguments are Qt's %1, %2...
namespace TextesAcces {
inline constexpr const char *Surface = QT_TRANSLATE_NOOP("Acces", "Le tapis et la feuille");
inline constexpr const char *De = QT_TRANSLATE_NOOP("Acces", "Dé %1 : %2");
inline constexpr const char *DeSansFace = QT_TRANSLATE_NOOP("Acces", "Dé %1");
inline constexpr const char *Garde = QT_TRANSLATE_NOOP("Acces", "gardé");
inline constexpr const char *SurLeTapis = QT_TRANSLATE_NOOP("Acces", "sur le tapis");
inline constexpr const char *Feuille = QT_TRANSLATE_NOOP("Acces", "La feuille de score");
inline constexpr const char *Libre = QT_TRANSLATE_NOOP("Acces", "libre");
// A free cell of the current player, and the hint on it under the pointer.
inline constexpr const char *LibrePoints =
    QT_TRANSLATE_NOOP("Acces", "libre : %1 points avec ces dés");
// The current player, the throws made in the turn and those left.
inline constexpr const char *Etat =
    QT_TRANSLATE_NOOP("Acces", "Au tour de %1 : lancers faits %2, lancers restants %3");
// Player, throw number, faces.
inline constexpr const char *Lance = QT_TRANSLATE_NOOP("Acces", "%1, lancer %2 : %3");
// Player, die number, face.
inline constexpr const char *GardeDe = QT_TRANSLATE_NOOP("Acces", "%1 garde le dé %2 : %3");
inline constexpr const char *RendDe = QT_TRANSLATE_NOOP("Acces", "%1 remet le dé %2 sur le tapis");
// Player, points, row.
inline constexpr const char *Marque = QT_TRANSLATE_NOOP("Acces", "%1 marque %2 en %3");
inline constexpr const char *Tour = QT_TRANSLATE_NOOP("Acces", "À %1 de jouer");
inline constexpr const char *Palmares =
    QT_TRANSLATE_NOOP("Acces", "Partie terminée : le palmarès s'ouvre");
} // namespace TextesAcces

// The sheet's rows from top to bottom as its picture labels them, and the row of the scores each
// shows; 0 for the grand total.
struct TLigneLue {
    const char *Texte;
    int Ligne;
};
inline constexpr std::array<TLigneLue, 17> LignesLues = {{
    {QT_TRANSLATE_NOOP("Feuille", "As"), 1},
    {QT_TRANSLATE_NOOP("Feuille", "Deux"), 2},
    {QT_TRANSLATE_NOOP("Feuille", "Trois"), 3},
    {QT_TRANSLATE_NOOP("Feuille", "Quatre"), 4},
    {QT_TRANSLATE_NOOP("Feuille", "Cinq"), 5},
    {QT_TRANSLATE_NOOP("Feuille", "Six"), 6},
    {QT_TRANSLATE_NOOP("Feuille", "Total 1"), 15},
    {QT_TRANSLATE_NOOP("Feuille", "Brelan"), 7},
    {QT_TRANSLATE_NOOP("Feuille", "Carré"), 8},
    {QT_TRANSLATE_NOOP("Feuille", "Full"), 9},
    {QT_TRANSLATE_NOOP("Feuille", "Petite"), 10},
    {QT_TRANSLATE_NOOP("Feuille", "Grande"), 11},
    {QT_TRANSLATE_NOOP("Feuille", "Yam"), 12},
    {QT_TRANSLATE_NOOP("Feuille", "Chance"), 13},
    {QT_TRANSLATE_NOOP("Feuille", "Total 2"), 16},
    {QT_TRANSLATE_NOOP("Feuille", "Bonus"), 14},
    {QT_TRANSLATE_NOOP("Feuille", "Score"), 0},
}};
