// ivolane-rendu: synthesises the MIDI piece named on its command line, as SDL2_mixer's music
// player would (the same FluidSynth, rate, gain, blocks and end), and writes its samples to
// standard output: Synthese::Pret, then whole blocks until the piece ends. The game starts it once
// a run and plays what it reads: FluidSynth, its dozen libraries and its 6 MB bank live and die
// here, never in the game. Exits having written nothing when FluidSynth
// (Synthese::SansFluidSynth), a bank or the piece (1) is missing; stops when the game stops
// reading.
#include "Audio.h"
#include "Resous.h"
#include "Synthese.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace {

// FluidSynth's calls, opaque types and all: the library is loaded, not linked, so that a system
// without it still builds the game, which then plays no music.
struct FonctionsFluid {
    void *(*NouveauxReglages)() = nullptr;
    int (*RegleNombre)(void *, const char *, double) = nullptr;
    void *(*NouveauSynthe)(void *) = nullptr;
    int (*ChargeBanque)(void *, const char *, int) = nullptr;
    void (*Gain)(void *, float) = nullptr;
    void *(*NouveauLecteur)(void *) = nullptr;
    int (*AjoutePiece)(void *, const char *) = nullptr;
    int (*Joue)(void *) = nullptr;
    int (*Statut)(void *) = nullptr;
    int (*Ecrit)(void *, int, void *, int, int, void *, int, int) = nullptr;
};
constexpr int FluidJoue = 1; // FLUID_PLAYER_PLAYING
constexpr int FluidEchec = -1;

bool ChargeFluid(FonctionsFluid &f) {
    void *b = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    return b && Resous(b, "new_fluid_settings", f.NouveauxReglages) &&
           Resous(b, "fluid_settings_setnum", f.RegleNombre) &&
           Resous(b, "new_fluid_synth", f.NouveauSynthe) &&
           Resous(b, "fluid_synth_sfload", f.ChargeBanque) &&
           Resous(b, "fluid_synth_set_gain", f.Gain) &&
           Resous(b, "new_fluid_player", f.NouveauLecteur) &&
           Resous(b, "fluid_player_add", f.AjoutePiece) && Resous(b, "fluid_player_play", f.Joue) &&
           Resous(b, "fluid_player_get_status", f.Statut) &&
           Resous(b, "fluid_synth_write_s16", f.Ecrit);
}

} // namespace

int main(int argc, char **argv) {
    FonctionsFluid fl;
    if (argc != 2)
        return 1;
    // Each block goes to the game as soon as it is made; stdio sees to the short writes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!ChargeFluid(fl))
        return Synthese::SansFluidSynth;
    void *reglages = fl.NouveauxReglages();
    if (!reglages)
        return 1;
    fl.RegleNombre(reglages, "synth.sample-rate", Synthese::Frequence);
    void *synthe = fl.NouveauSynthe(reglages);
    if (!synthe)
        return 1;
    bool banque = false;
    const char *donnees = std::getenv("XDG_DATA_DIRS");
    for (const std::string &b :
         BanquesDuLecteur(std::getenv("SDL_SOUNDFONTS"), donnees ? donnees : ""))
        banque = fl.ChargeBanque(synthe, b.c_str(), 1) != FluidEchec || banque;
    // SDL2_mixer's music at full volume: its samples, to the last bit.
    fl.Gain(synthe, 1.2f);
    void *lecteur = fl.NouveauLecteur(synthe);
    if (!banque || !lecteur || fl.AjoutePiece(lecteur, argv[1]) != 0 || fl.Joue(lecteur) != 0 ||
        std::fputc(Synthese::Pret, stdout) == EOF)
        return 1;
    const auto bloc = std::make_unique<std::int16_t[]>(2 * Synthese::Trames);
    for (std::size_t b = 0; b < Synthese::BlocsMax && fl.Statut(lecteur) == FluidJoue; ++b) {
        fl.Ecrit(synthe, static_cast<int>(Synthese::Trames), bloc.get(), 0, 2, bloc.get(), 1, 2);
        if (std::fwrite(bloc.get(), 1, Synthese::OctetsParBloc, stdout) != Synthese::OctetsParBloc)
            return 0; // the game let the piece go
    }
    // FluidSynth is not let go: the process ends.
    return 0;
}
