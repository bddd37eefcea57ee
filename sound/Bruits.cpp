// Tbruitage: the five sound operations over the platform's audio players.
#include "Bruits.h"
#include "Audio.h"
#include "PannesSon.h"

#include <cstdio>
#include <filesystem>
#include <string>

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

// Why a file the players cannot be given is not there for them.
TPanneSon PanneDAcces(const std::string &nom) {
    std::error_code erreur;
    return std::filesystem::exists(nom, erreur) ? TPanneSon::FichierRefuse
                                                : TPanneSon::FichierAbsent;
}

} // namespace

Tbruitage::Tbruitage(QWidget *parent, bool &musiqueArretee)
    : QWidget(parent, Qt::Window), musiqueArretee_(musiqueArretee) {
    hide();
    FormCreate();
}

// The players need no setting up: the effect's reads wave files, the music's chooses its
// decoder from the file, and the device opens with the first sound.
void Tbruitage::FormCreate() {
    SonTrouve = false;
    MusiqueTrouvee = false;
}

void Tbruitage::Note(TPanneSon &panne, TPanneSon nouvelle, const std::string &fichier) {
    // The output failing while a file is played is the output's fault, not the file's.
    if (nouvelle == TPanneSon::SansSortie || nouvelle == TPanneSon::SansBibliotheque) {
        if (&panne != &PanneSortie)
            return Note(PanneSortie, nouvelle, fichier);
    }
    panne = nouvelle;
    if (nouvelle == TPanneSon::Aucune)
        return;
    std::error_code erreur;
    const std::string ligne =
        LignePanneSon(nouvelle, fichier, std::filesystem::current_path(erreur).string());
    // Once a session: a throw after another must not fill the terminal.
    if (dites_.insert(ligne).second) {
        std::fprintf(stderr, "%s\n", ligne.c_str());
        std::fflush(stderr);
    }
}

bool Tbruitage::SortieDisponible() {
    const bool disponible = Audio().SortieDisponible();
    Note(PanneSortie, disponible ? TPanneSon::Aucune : Audio().DernierePanne(), {});
    return disponible;
}

bool Tbruitage::SortieDisponible(const std::string &fichier) {
    return !FichierPresent(fichier) || SortieDisponible();
}

std::string Tbruitage::ProblemeSon() const {
    if (PanneSortie != TPanneSon::Aucune)
        return TextePanneSon(PanneSortie, {});
    std::string texte = TextePanneSon(PanneEffet, effet_);
    const std::string musique = TextePanneSon(PanneMusique, musique_);
    if (!texte.empty() && !musique.empty())
        texte += '\n';
    return texte + musique;
}

void Tbruitage::Envoi(const std::string &fichier) {
    SonTrouve = false;
    effet_ = fichier;
    if (!FichierPresent(effet_)) {
        Note(PanneEffet, PanneDAcces(effet_), effet_);
        return;
    }
    SonTrouve = true;
    const bool joue = Audio().JoueEffet(effet_);
    Note(PanneEffet, joue ? TPanneSon::Aucune : Audio().DernierePanne(), effet_);
}

void Tbruitage::Arrete() {
    if (SonTrouve)
        Audio().ArreteEffet();
}

void Tbruitage::Envoi2(const std::string &fichier) {
    MusiqueTrouvee = false;
    musique_ = fichier;
    // MusiqueArretee stays set when the piece is missing or refused: the next throw tries again.
    if (!FichierPresent(musique_)) {
        Note(PanneMusique, PanneDAcces(musique_), musique_);
        return;
    }
    MusiqueTrouvee = true;
    const bool joue = Audio().JoueMusique(musique_);
    Note(PanneMusique, joue ? TPanneSon::Aucune : Audio().DernierePanne(), musique_);
    if (!joue)
        return;
    musiqueArretee_ = false;
}

void Tbruitage::PrepareMusique(const std::string &fichier) {
    if (FichierPresent(fichier))
        Audio().PrepareMusique(fichier);
}

void Tbruitage::Arrete2() {
    if (MusiqueTrouvee)
        Audio().ArreteMusique();
}

void Tbruitage::Test2() {
    if (Audio().MusiqueFinie())
        musiqueArretee_ = true;
}
