// The players over SDL2_mixer, which is loaded from the system at the first sound.
#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <dlfcn.h>

namespace {

// The calls the players make, typed from SDL's own headers so that a changed signature
// cannot compile. Linking SDL2_mixer instead would map it and its forty libraries (FluidSynth,
// the codecs, PulseAudio, JACK...) at every start, some 5 MB more resident, sound or not.
struct FonctionsSdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_SetSoundFonts) SetSoundFonts = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
};

template <typename F> bool Resous(void *bibliotheque, const char *nom, F &fonction) {
    fonction = reinterpret_cast<F>(dlsym(bibliotheque, nom));
    return fonction != nullptr;
}

// Loaded once and kept: unloading a library whose threads may still be winding down is
// not worth the few pages it would give back. nullptr when the system has no SDL2_mixer.
const FonctionsSdl *Sdl() {
    static const FonctionsSdl *const fonctions = []() -> const FonctionsSdl * {
        void *b = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!b)
            b = dlopen("libSDL2_mixer.so", RTLD_NOW | RTLD_LOCAL);
        if (!b)
            return nullptr;
        static FonctionsSdl f;
        // SDL's own calls are found through SDL2_mixer, which depends on it.
        const bool complet =
            Resous(b, "SDL_SetHint", f.SetHint) &&
            Resous(b, "SDL_InitSubSystem", f.InitSubSystem) &&
            Resous(b, "SDL_QuitSubSystem", f.QuitSubSystem) &&
            Resous(b, "Mix_OpenAudioDevice", f.OpenAudioDevice) &&
            Resous(b, "Mix_CloseAudio", f.CloseAudio) && Resous(b, "Mix_Quit", f.Quit) &&
            Resous(b, "Mix_SetSoundFonts", f.SetSoundFonts) &&
            Resous(b, "Mix_LoadWAV", f.LoadWAV) && Resous(b, "Mix_FreeChunk", f.FreeChunk) &&
            Resous(b, "Mix_PlayChannel", f.PlayChannel) &&
            Resous(b, "Mix_HaltChannel", f.HaltChannel) && Resous(b, "Mix_LoadMUS", f.LoadMUS) &&
            Resous(b, "Mix_FreeMusic", f.FreeMusic) && Resous(b, "Mix_PlayMusic", f.PlayMusic) &&
            Resous(b, "Mix_HaltMusic", f.HaltMusic) &&
            Resous(b, "Mix_PlayingMusic", f.PlayingMusic);
        return complet ? &f : nullptr;
    }();
    return fonctions;
}

// The sound library's reports (ALSA's, which SDL loads) go nowhere: on a machine without a
// sound card it prints eight English lines at each attempt, where the game says once, in
// French, why it is silent. Loaded here and kept, so that SDL gets this same copy.
void RapportIgnore(const char *, int, const char *, int, const char *, ...) {}
void TaisAlsa() {
    static const bool fait = [] {
        void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return false;
        using Gestionnaire = void (*)(const char *, int, const char *, int, const char *, ...);
        const auto pose =
            reinterpret_cast<int (*)(Gestionnaire)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return pose && pose(RapportIgnore) == 0;
    }();
    (void)fait;
}

// SDL2_mixer has one device for the whole process.
const void *proprietaire = nullptr;

constexpr int CanalEffet = 0;

bool EstMidi(const std::string &fichier) {
    char entete[4] = {};
    std::ifstream(fichier, std::ios::binary).read(entete, sizeof entete);
    return std::string(entete, sizeof entete) == "MThd";
}

bool BanqueDuSysteme() {
    const char *donnees = std::getenv("XDG_DATA_DIRS");
    return BanqueDisponible(std::getenv("SDL_SOUNDFONTS"), donnees ? donnees : "");
}

// Why the players refused a file that they were asked to play.
TPanneSon PanneDuFichier(const std::string &fichier) {
    std::error_code erreur;
    return std::filesystem::is_regular_file(fichier, erreur) ? TPanneSon::FichierRefuse
                                                             : TPanneSon::FichierAbsent;
}

} // namespace

struct AudioSdl::Etat {
    const FonctionsSdl *f = nullptr;
    bool ouvert = false;
    Mix_Chunk *effet = nullptr;
    Mix_Music *musique = nullptr;
    TPanneSon panne = TPanneSon::Aucune;

    bool Ouvre() {
        panne = TPanneSon::Aucune;
        if (ouvert)
            return true;
        f = Sdl();
        if (!f) {
            panne = TPanneSon::SansBibliotheque;
            return false;
        }
        panne = TPanneSon::SansSortie;
        if (proprietaire && proprietaire != this)
            return false;
        // Left to itself SDL would catch SIGINT and SIGTERM for an event queue nobody reads,
        // and the game could no longer be ended by a signal.
        f->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        f->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ivolane 2010");
        TaisAlsa();
        if (f->InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // No format change allowed: SDL converts, and what reaches the device is known.
        if (f->OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            f->QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // A bank the player names in SDL_SOUNDFONTS wins; SDL2_mixer reads it itself.
        const char *choisie = std::getenv("SDL_SOUNDFONTS");
        if (!choisie || !*choisie) {
            const char *donnees = std::getenv("XDG_DATA_DIRS");
            const std::string banque = BanqueDeSons(donnees ? donnees : "");
            if (!banque.empty())
                f->SetSoundFonts(banque.c_str());
        }
        ouvert = true;
        proprietaire = this;
        panne = TPanneSon::Aucune;
        return true;
    }

    void ArreteEffet() {
        if (!effet)
            return;
        f->HaltChannel(CanalEffet);
        f->FreeChunk(effet);
        effet = nullptr;
    }

    void ArreteMusique() {
        if (!musique)
            return;
        f->HaltMusic();
        f->FreeMusic(musique);
        musique = nullptr;
    }

    void Ferme() {
        if (!ouvert)
            return;
        ArreteEffet();
        ArreteMusique();
        f->CloseAudio();
        f->Quit();
        f->QuitSubSystem(SDL_INIT_AUDIO);
        ouvert = false;
        proprietaire = nullptr;
    }
};

AudioSdl::AudioSdl() : etat_(std::make_unique<Etat>()) {}

AudioSdl::~AudioSdl() { Ferme(); }

void AudioSdl::Ferme() { etat_->Ferme(); }

bool AudioSdl::SortieDisponible() { return etat_->Ouvre(); }

bool AudioSdl::JoueEffet(const std::string &fichier) {
    if (!etat_->Ouvre())
        return false;
    etat_->ArreteEffet();
    etat_->effet = etat_->f->LoadWAV(fichier.c_str());
    if (!etat_->effet) {
        etat_->panne = PanneDuFichier(fichier);
        return false;
    }
    if (etat_->f->PlayChannel(CanalEffet, etat_->effet, 0) < 0) {
        etat_->ArreteEffet();
        etat_->panne = PanneDuFichier(fichier);
        return false;
    }
    return true;
}

void AudioSdl::ArreteEffet() {
    if (etat_->ouvert)
        etat_->ArreteEffet();
}

bool AudioSdl::JoueMusique(const std::string &fichier) {
    if (!etat_->Ouvre())
        return false;
    etat_->ArreteMusique();
    // Without any bank FluidSynth still takes a MIDI piece, and plays it in silence: it is not
    // started, so that the player can learn why nothing is heard.
    if (EstMidi(fichier) && !BanqueDuSysteme()) {
        etat_->panne = TPanneSon::SansBanque;
        return false;
    }
    etat_->musique = etat_->f->LoadMUS(fichier.c_str());
    if (!etat_->musique) {
        etat_->panne = PanneDuFichier(fichier);
        return false;
    }
    // Once through: the end of the piece is what the game waits for.
    if (etat_->f->PlayMusic(etat_->musique, 1) != 0) {
        etat_->ArreteMusique();
        etat_->panne = PanneDuFichier(fichier);
        return false;
    }
    return true;
}

void AudioSdl::ArreteMusique() {
    if (etat_->ouvert)
        etat_->ArreteMusique();
}

bool AudioSdl::MusiqueFinie() { return etat_->musique && !etat_->f->PlayingMusic(); }

bool AudioSdl::MusiqueEnCours() { return etat_->musique && etat_->f->PlayingMusic(); }

TPanneSon AudioSdl::DernierePanne() const { return etat_->panne; }
