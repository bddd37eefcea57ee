// Tbruitage: the five sound operations over the platform's audio players.
#include "Bruits.h"
#include "Audio.h"
#include "Etat.h"

#include <cstdio>
#include <string>

Tbruitage *bruitage = nullptr;

namespace {

// The file is there for the player. Reading is all the players do, so a read-only file
// plays like any other.
bool FichierPresent(const std::string &nom) {
    std::FILE *f = std::fopen(nom.c_str(), "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

} // namespace

Tbruitage::Tbruitage(QWidget *parent) : QWidget(parent, Qt::Window) {
    hide();
    FormCreate();
}

// The players need no setting up: the effect's reads wave files, the music's chooses its
// decoder from the file, and the device opens with the first sound.
void Tbruitage::FormCreate() {
    SonTrouve = false;
    MusiqueTrouvee = false;
}

void Tbruitage::Envoi() {
    SonTrouve = false;
    if (!FichierPresent(Jeu.FichierSon))
        return;
    SonTrouve = true;
    Audio().JoueEffet(Jeu.FichierSon);
}

void Tbruitage::Arrete() {
    if (SonTrouve)
        Audio().ArreteEffet();
}

void Tbruitage::Envoi2() {
    MusiqueTrouvee = false;
    // MusiqueArretee stays set when the piece is missing or refused: the next throw tries again.
    if (!FichierPresent(Jeu.FichierMusique))
        return;
    MusiqueTrouvee = true;
    if (!Audio().JoueMusique(Jeu.FichierMusique))
        return;
    Jeu.MusiqueArretee = false;
}

void Tbruitage::Arrete2() {
    if (MusiqueTrouvee)
        Audio().ArreteMusique();
}

void Tbruitage::Test2() {
    if (Audio().MusiqueFinie())
        Jeu.MusiqueArretee = true;
}
