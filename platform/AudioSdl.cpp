// The players over SDL2_mixer, which is loaded from the system at the first sound.
#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <malloc.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The calls the players make, typed from SDL's own headers so that a changed signature
// cannot compile. Linking SDL2_mixer instead would map it and its forty libraries (FluidSynth,
// the codecs, PulseAudio, JACK...) at every start, some 5 MB more resident, sound or not.
struct FonctionsSdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_CreateThread) CreateThread = nullptr;
    decltype(&SDL_WaitThread) WaitThread = nullptr;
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
    decltype(&Mix_HookMusic) HookMusic = nullptr;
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
            Resous(b, "SDL_CreateThread", f.CreateThread) &&
            Resous(b, "SDL_WaitThread", f.WaitThread) &&
            Resous(b, "Mix_OpenAudioDevice", f.OpenAudioDevice) &&
            Resous(b, "Mix_CloseAudio", f.CloseAudio) && Resous(b, "Mix_Quit", f.Quit) &&
            Resous(b, "Mix_SetSoundFonts", f.SetSoundFonts) &&
            Resous(b, "Mix_LoadWAV", f.LoadWAV) && Resous(b, "Mix_FreeChunk", f.FreeChunk) &&
            Resous(b, "Mix_PlayChannel", f.PlayChannel) &&
            Resous(b, "Mix_HaltChannel", f.HaltChannel) && Resous(b, "Mix_LoadMUS", f.LoadMUS) &&
            Resous(b, "Mix_FreeMusic", f.FreeMusic) && Resous(b, "Mix_PlayMusic", f.PlayMusic) &&
            Resous(b, "Mix_HaltMusic", f.HaltMusic) &&
            Resous(b, "Mix_PlayingMusic", f.PlayingMusic) &&
            Resous(b, "Mix_HookMusic", f.HookMusic);
        return complet ? &f : nullptr;
    }();
    return fonctions;
}

// FluidSynth's calls, which SDL2_mixer's own MIDI player makes too: the game renders a MIDI piece
// itself, once, where SDL2_mixer would synthesise it again at every playing. Its types are opaque
// here; the library is the one SDL2_mixer depends on.
struct FonctionsFluid {
    void *(*NouveauxReglages)() = nullptr;
    void (*LaisseReglages)(void *) = nullptr;
    int (*RegleNombre)(void *, const char *, double) = nullptr;
    void *(*NouveauSynthe)(void *) = nullptr;
    void (*LaisseSynthe)(void *) = nullptr;
    int (*ChargeBanque)(void *, const char *, int) = nullptr;
    void (*Gain)(void *, float) = nullptr;
    void *(*NouveauLecteur)(void *) = nullptr;
    void (*LaisseLecteur)(void *) = nullptr;
    int (*AjoutePiece)(void *, const char *) = nullptr;
    int (*Joue)(void *) = nullptr;
    int (*Statut)(void *) = nullptr;
    int (*Ecrit)(void *, int, void *, int, int, void *, int, int) = nullptr;
};
constexpr int FluidJoue = 1; // FLUID_PLAYER_PLAYING
constexpr int FluidEchec = -1;

// nullptr when the system has no FluidSynth 2: SDL2_mixer then plays the piece as it can.
const FonctionsFluid *Fluid() {
    static const FonctionsFluid *const fonctions = []() -> const FonctionsFluid * {
        void *b = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!b)
            return nullptr;
        static FonctionsFluid f;
        const bool complet = Resous(b, "new_fluid_settings", f.NouveauxReglages) &&
                             Resous(b, "delete_fluid_settings", f.LaisseReglages) &&
                             Resous(b, "fluid_settings_setnum", f.RegleNombre) &&
                             Resous(b, "new_fluid_synth", f.NouveauSynthe) &&
                             Resous(b, "delete_fluid_synth", f.LaisseSynthe) &&
                             Resous(b, "fluid_synth_sfload", f.ChargeBanque) &&
                             Resous(b, "fluid_synth_set_gain", f.Gain) &&
                             Resous(b, "new_fluid_player", f.NouveauLecteur) &&
                             Resous(b, "delete_fluid_player", f.LaisseLecteur) &&
                             Resous(b, "fluid_player_add", f.AjoutePiece) &&
                             Resous(b, "fluid_player_play", f.Joue) &&
                             Resous(b, "fluid_player_get_status", f.Statut) &&
                             Resous(b, "fluid_synth_write_s16", f.Ecrit);
        return complet ? &f : nullptr;
    }();
    return fonctions;
}

// The banks SDL2_mixer would give FluidSynth: SDL_SOUNDFONTS's, else the one AudioSdl hands it
// (BanqueDeSons), else its own default.
std::vector<std::string> BanquesDuLecteur() {
    const char *choisies = std::getenv("SDL_SOUNDFONTS");
    if (choisies && *choisies)
        return BanquesNommees(choisies);
    const char *donnees = std::getenv("XDG_DATA_DIRS");
    const std::string banque = BanqueDeSons(donnees ? donnees : "");
    return {banque.empty() ? BanqueParDefautDuMixer : banque};
}

// A file of the folder `dossier` that no listing shows and that goes with its last descriptor,
// or -1 where none can be made (a read-only folder, a file system without such files). On tmpfs
// its pages would be memory all the same: -1 too, so that the process's figure tells the truth.
int FichierInvisible(const std::filesystem::path &dossier) {
    const int fichier = open(dossier.empty() ? "." : dossier.c_str(),
                             O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct statfs systeme {};
    if (fichier >= 0 && (fstatfs(fichier, &systeme) != 0 || systeme.f_type == TMPFS_MAGIC)) {
        close(fichier);
        return -1;
    }
    return fichier;
}

// A MIDI piece rendered once, as SDL2_mixer's player would synthesise it (the same FluidSynth,
// rate, gain, blocks and end), and played from there: its playings after the first cost a copy,
// not a synthesis. It plays while it renders, the rendering ahead of the device. The samples go
// to a hidden file beside the piece, pages the system may take back, rather than 10 MB of this
// process's own; a block that cannot be written there (a full disk) stays in memory.
struct Rendu {
    static constexpr int Frequence = 44100;     // the device's, which the players open unchanged
    static constexpr std::size_t Trames = 4096; // a block, as SDL2_mixer asks FluidSynth for
    // Ten minutes at most: a longer piece ends there.
    static constexpr std::size_t BlocsMax = std::size_t{600} * Frequence / Trames;
    enum : int { Arretee, Demandee, EnCours, Finie };

    std::vector<std::unique_ptr<std::int16_t[]>> blocs =
        std::vector<std::unique_ptr<std::int16_t[]>>(BlocsMax);
    std::atomic<std::size_t> rendues{0}; // frames ready, whole blocks
    std::atomic<bool> complet{false};    // rendues will not grow
    std::atomic<bool> abandon{false};    // the piece is let go: stop rendering
    // Set by the caller (Arretee, Demandee), moved on by the device's thread (EnCours, Finie).
    std::atomic<int> etat{Arretee};
    std::size_t lecture = 0; // the device's thread's alone
    bool pret = false;       // under the player's lock: FluidSynth took the piece, it plays
    int fichier = -1;        // the blocks not in `blocs`; set before `pret`

    Rendu() = default;
    Rendu(const Rendu &) = delete;
    Rendu &operator=(const Rendu &) = delete;
    ~Rendu() {
        if (fichier >= 0)
            close(fichier);
    }

    static constexpr std::size_t OctetsParTrame = 4; // 16-bit stereo

    // Frames [debut, debut + n) of the file into `sortie`; what cannot be read stays silent.
    void Lis(std::int16_t *sortie, std::size_t debut, std::size_t n) const {
        auto *octets = reinterpret_cast<char *>(sortie);
        std::size_t lus = 0;
        while (lus < n * OctetsParTrame) {
            const ssize_t k = pread(fichier, octets + lus, n * OctetsParTrame - lus,
                                    static_cast<off_t>(debut * OctetsParTrame + lus));
            if (k <= 0 && !(k < 0 && errno == EINTR))
                return;
            lus += k > 0 ? static_cast<std::size_t>(k) : 0;
        }
    }

    // Block `b` into the file; false when it is not all there.
    bool Ecris(const std::int16_t *bloc, std::size_t b) const {
        if (fichier < 0)
            return false;
        const auto *octets = reinterpret_cast<const char *>(bloc);
        constexpr std::size_t Taille = Trames * OctetsParTrame;
        for (std::size_t ecrits = 0; ecrits < Taille;) {
            const ssize_t k = pwrite(fichier, octets + ecrits, Taille - ecrits,
                                     static_cast<off_t>(b * Taille + ecrits));
            if (k <= 0 && !(k < 0 && errno == EINTR))
                return false;
            ecrits += k > 0 ? static_cast<std::size_t>(k) : 0;
        }
        return true;
    }

    // SDL2_mixer's music hook, on the device's thread: the piece in place of its music player.
    static void Verse(void *donnees, Uint8 *flux, int octets) {
        auto &r = *static_cast<Rendu *>(donnees);
        int e = Demandee;
        if (r.etat.compare_exchange_strong(e, EnCours))
            r.lecture = 0;
        else if (e != EnCours)
            return;
        const bool fini = r.complet.load();
        const std::size_t pretes = r.rendues.load();
        auto *sortie = reinterpret_cast<std::int16_t *>(flux);
        // The mixer cleared the buffer: what the piece does not fill is silence.
        for (auto reste = static_cast<std::size_t>(octets) / 4; reste > 0 && r.lecture < pretes;) {
            const std::size_t dans = r.lecture % Trames;
            const std::size_t n = std::min({reste, Trames - dans, pretes - r.lecture});
            if (const auto &bloc = r.blocs[r.lecture / Trames])
                std::memcpy(sortie, bloc.get() + 2 * dans, n * OctetsParTrame);
            else
                r.Lis(sortie, r.lecture, n);
            sortie += 2 * n;
            reste -= n;
            r.lecture += n;
        }
        e = EnCours;
        if (fini && r.lecture == pretes)
            r.etat.compare_exchange_strong(e, Finie);
    }

    // On the loading thread: FluidSynth ready to render, or false.
    bool Prepare(const FonctionsFluid &fl, const std::string &piece) {
        fichier = FichierInvisible(std::filesystem::path(piece).parent_path());
        reglages_ = fl.NouveauxReglages();
        if (!reglages_)
            return false;
        fl.RegleNombre(reglages_, "synth.sample-rate", Frequence);
        synthe_ = fl.NouveauSynthe(reglages_);
        if (!synthe_)
            return false;
        bool banque = false;
        for (const std::string &b : BanquesDuLecteur())
            banque = fl.ChargeBanque(synthe_, b.c_str(), 1) != FluidEchec || banque;
        // SDL2_mixer's music at full volume: its samples, to the last bit.
        fl.Gain(synthe_, 1.2f);
        lecteur_ = fl.NouveauLecteur(synthe_);
        return banque && lecteur_ && fl.AjoutePiece(lecteur_, piece.c_str()) == 0 &&
               fl.Joue(lecteur_) == 0;
    }

    // The whole piece, block after block, then FluidSynth and its bank let go.
    void Rends(const FonctionsFluid &fl) {
        std::unique_ptr<std::int16_t[]> bloc;
        for (std::size_t b = 0; b < BlocsMax && !abandon.load() && fl.Statut(lecteur_) == FluidJoue;
             ++b) {
            if (!bloc)
                bloc = std::make_unique_for_overwrite<std::int16_t[]>(2 * Trames);
            fl.Ecrit(synthe_, static_cast<int>(Trames), bloc.get(), 0, 2, bloc.get(), 1, 2);
            if (!Ecris(bloc.get(), b))
                blocs[b] = std::move(bloc);
            rendues.store((b + 1) * Trames);
        }
        complet.store(true);
        // The bank's 6 MB, freed, would otherwise stay in this thread's arena for good:
        // malloc_trim gives back the free memory inside a thread's arena but not its free end,
        // which free() gives back only above a threshold that big buffers freed before have
        // raised; back to its default first.
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        Laisse(fl);
        malloc_trim(0);
    }

    void Laisse(const FonctionsFluid &fl) {
        if (lecteur_)
            fl.LaisseLecteur(lecteur_);
        if (synthe_)
            fl.LaisseSynthe(synthe_);
        if (reglages_)
            fl.LaisseReglages(reglages_);
        lecteur_ = synthe_ = reglages_ = nullptr;
    }

  private:
    void *reglages_ = nullptr;
    void *synthe_ = nullptr;
    void *lecteur_ = nullptr;
};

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

// A device that would not open is not asked again before this: each attempt without one costs
// the window's thread its wait, and a device seldom appears between two throws.
constexpr auto PauseApresEchec = std::chrono::seconds(10);

// What tells one state of a file from another: a piece loaded once is played again as long as
// its file has not changed.
struct Identite {
    std::string chemin;
    std::uintmax_t taille = 0;
    std::filesystem::file_time_type date;
    friend bool operator==(const Identite &, const Identite &) = default;
};

Identite IdentiteDe(const std::string &fichier) {
    std::error_code e;
    Identite id{fichier, std::filesystem::file_size(fichier, e), {}};
    id.date = std::filesystem::last_write_time(fichier, e);
    return id;
}

// A piece of music loaded once a run, on a thread of its own: with a MIDI file, loading reads the
// General MIDI bank (6 MB) into FluidSynth, a tenth of a second the window must not wait. Once
// loaded it is played from there, as often as asked, while the file stays the same.
struct Piece {
    Identite id;
    // SDL's own thread: SDL keeps data for each thread that calls it, and lets it go only at the
    // end of the threads it made.
    SDL_Thread *chargeur = nullptr;
    // A MIDI piece, rendered by the game itself; otherwise SDL2_mixer's player, in `musique`.
    std::unique_ptr<Rendu> rendu;
    // The piece plays from the game's rendering (under the player's lock).
    bool Rendue() const { return rendu && rendu->pret; }
    // Under the player's lock, which every music call of SDL2_mixer also takes:
    Mix_Music *musique = nullptr;
    bool chargee = false;  // the loading is over, well or not
    bool demandee = false; // to play, once loaded if it is not yet
};

constexpr int CanalEffet = 0;

bool EstMidi(const std::string &fichier) {
    char entete[4] = {};
    std::ifstream(fichier, std::ios::binary).read(entete, sizeof entete);
    return std::string(entete, sizeof entete) == "MThd";
}

// The chunks of a MIDI file are all there, as its header counts them. FluidSynth reads the bank
// before the piece, so a damaged piece would be refused only a tenth of a second later, on the
// loading thread; this refuses the usual damage, a cut file, at once.
bool MidiEntier(const std::string &fichier) {
    std::ifstream f(fichier, std::ios::binary);
    const std::string o{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const auto Mot = [&o](std::size_t i, std::size_t octets) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < octets; ++k)
            v = v << 8 | static_cast<unsigned char>(o[i + k]);
        return v;
    };
    if (o.size() < 14 || o.compare(0, 4, "MThd") != 0 || Mot(4, 4) < 6)
        return false;
    const std::uint32_t pistes = Mot(10, 2);
    std::size_t i = 8 + std::size_t{Mot(4, 4)};
    for (std::uint32_t vues = 0; vues < pistes;) {
        if (o.size() < 8 || i > o.size() - 8)
            return false;
        const std::size_t longueur = Mot(i + 4, 4);
        if (longueur > o.size() - i - 8)
            return false;
        // Chunks of other kinds are skipped, as readers do.
        if (o.compare(i, 4, "MTrk") == 0)
            ++vues;
        i += 8 + longueur;
    }
    return true;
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
    bool sousSysteme = false;
    // SDL's audio is shut down after a device refused to open, or its hot-plug thread would look
    // for devices for as long as the game runs; on a thread of its own, as shutting it down waits
    // for that thread's tenth-of-a-second sleep. Waited for before SDL is called again.
    SDL_Thread *extinction = nullptr;
    std::optional<std::chrono::steady_clock::time_point> echec; // the last refusal
    Mix_Chunk *effet = nullptr;
    std::shared_ptr<Piece> piece;
    std::mutex verrou; // the piece's fields and the music calls, shared with its loader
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
        const auto maintenant = std::chrono::steady_clock::now();
        if (echec && maintenant - *echec < PauseApresEchec)
            return false;
        AttendsExtinction();
        // Left to itself SDL would catch SIGINT and SIGTERM for an event queue nobody reads,
        // and the game could no longer be ended by a signal.
        f->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        f->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ivolane 2010");
        TaisAlsa();
        if (!sousSysteme && f->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            echec = maintenant;
            return false;
        }
        sousSysteme = true;
        // No format change allowed: SDL converts, and what reaches the device is known.
        if (f->OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            echec = maintenant;
            Eteins();
            return false;
        }
        echec.reset();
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

    static int Extinction(void *fonctions) {
        static_cast<const FonctionsSdl *>(fonctions)->QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }

    // SDL's audio goes down out of the caller's way.
    void Eteins() {
        sousSysteme = false;
        extinction = f->CreateThread(&Extinction, "ivolane-son-fin", const_cast<FonctionsSdl *>(f));
        if (!extinction)
            f->QuitSubSystem(SDL_INIT_AUDIO);
    }

    void AttendsExtinction() {
        if (extinction)
            f->WaitThread(extinction, nullptr);
        extinction = nullptr;
    }

    void ArreteEffet() {
        if (!effet)
            return;
        f->HaltChannel(CanalEffet);
        f->FreeChunk(effet);
        effet = nullptr;
    }

    // The piece stops; it stays loaded for the next time.
    void ArreteMusique() {
        const std::lock_guard garde(verrou);
        if (!piece || !piece->demandee)
            return;
        if (piece->Rendue())
            piece->rendu->etat.store(Rendu::Arretee);
        else if (piece->musique)
            f->HaltMusic();
        piece->demandee = false;
    }

    // The piece of `fichier`, loading or loaded; a new one when there is none or the file has
    // changed since.
    std::shared_ptr<Piece> PieceDe(const std::string &fichier) {
        const Identite id = IdentiteDe(fichier);
        if (piece && piece->id == id)
            return piece;
        LaissePiece();
        piece = std::make_shared<Piece>();
        piece->id = id;
        if (EstMidi(fichier) && Fluid())
            piece->rendu = std::make_unique<Rendu>();
        auto chargement = std::make_unique<Chargement>(Chargement{piece, f, &verrou});
        piece->chargeur = f->CreateThread(&Chargement::Charge, "ivolane-musique", chargement.get());
        if (piece->chargeur)
            chargement.release(); // the thread's now
        else
            Chargement::Charge(chargement.release()); // no thread to be had: here, then
        return piece;
    }

    // What the loading thread is handed, and its work.
    struct Chargement {
        std::shared_ptr<Piece> piece;
        const FonctionsSdl *f;
        std::mutex *verrou;

        static int Charge(void *donnees) {
            const std::unique_ptr<Chargement> c(static_cast<Chargement *>(donnees));
            Piece &p = *c->piece;
            if (p.rendu) {
                Rendu &r = *p.rendu;
                const bool pret = r.Prepare(*Fluid(), p.id.chemin);
                {
                    const std::lock_guard garde(*c->verrou);
                    p.chargee = true;
                    r.pret = pret;
                    if (pret) {
                        c->f->HookMusic(&Rendu::Verse, &r);
                        if (p.demandee)
                            r.etat.store(Rendu::Demandee);
                    } else {
                        p.demandee = false;
                    }
                }
                if (pret)
                    r.Rends(*Fluid());
                else
                    r.Laisse(*Fluid());
                return 0;
            }
            Mix_Music *m = c->f->LoadMUS(p.id.chemin.c_str());
            const std::lock_guard garde(*c->verrou);
            p.musique = m;
            p.chargee = true;
            // Asked for meanwhile: it starts as soon as it can.
            if (m && p.demandee && c->f->PlayMusic(m, 1) != 0)
                p.demandee = false;
            return 0;
        }
    };

    // Waits for the loading, if any, and frees the piece.
    void LaissePiece() {
        if (!piece)
            return;
        if (piece->rendu)
            piece->rendu->abandon.store(true);
        if (piece->chargeur)
            f->WaitThread(piece->chargeur, nullptr);
        piece->chargeur = nullptr;
        // Back to SDL2_mixer's own player before the piece goes: the device's thread is then out
        // of the piece for good.
        if (piece->rendu)
            f->HookMusic(nullptr, nullptr);
        if (piece->musique) {
            f->HaltMusic();
            f->FreeMusic(piece->musique);
        }
        piece.reset();
    }

    bool MusiqueFinie() {
        const std::lock_guard garde(verrou);
        if (!piece || !piece->demandee || !piece->chargee)
            return false;
        if (piece->Rendue())
            return piece->rendu->etat.load() == Rendu::Finie;
        return !piece->musique || !f->PlayingMusic();
    }

    bool MusiqueEnCours() {
        const std::lock_guard garde(verrou);
        if (!piece || !piece->demandee)
            return false;
        if (!piece->chargee)
            return true;
        if (piece->Rendue()) {
            const int e = piece->rendu->etat.load();
            return e == Rendu::Demandee || e == Rendu::EnCours;
        }
        return piece->musique && f->PlayingMusic();
    }

    void Ferme() {
        LaissePiece();
        if (f)
            AttendsExtinction();
        if (!ouvert) {
            if (sousSysteme && f)
                f->QuitSubSystem(SDL_INIT_AUDIO);
            sousSysteme = false;
            echec.reset();
            return;
        }
        ArreteEffet();
        f->CloseAudio();
        f->Quit();
        f->QuitSubSystem(SDL_INIT_AUDIO);
        ouvert = false;
        sousSysteme = false;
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
    if (EstMidi(fichier) && !MidiEntier(fichier)) {
        etat_->panne = TPanneSon::FichierRefuse;
        return false;
    }
    const std::shared_ptr<Piece> piece = etat_->PieceDe(fichier);
    const std::lock_guard garde(etat_->verrou);
    // Refused once, the same file is refused again without being read.
    if (piece->chargee && !piece->musique && !piece->Rendue()) {
        etat_->panne = PanneDuFichier(fichier);
        return false;
    }
    // Once through: the end of the piece is what the game waits for. Still loading, it
    // starts once loaded, a moment later.
    if (piece->chargee && piece->Rendue()) {
        // Pages the system took back meanwhile are read again ahead of the device.
        if (piece->rendu->fichier >= 0)
            posix_fadvise(piece->rendu->fichier, 0, 0, POSIX_FADV_WILLNEED);
        piece->rendu->etat.store(Rendu::Demandee);
    } else if (piece->chargee && etat_->f->PlayMusic(piece->musique, 1) != 0) {
        etat_->panne = PanneDuFichier(fichier);
        return false;
    }
    piece->demandee = true;
    return true;
}

void AudioSdl::PrepareMusique(const std::string &fichier) {
    std::error_code e;
    if (etat_->ouvert && std::filesystem::is_regular_file(fichier, e) &&
        !(EstMidi(fichier) && !BanqueDuSysteme()))
        etat_->PieceDe(fichier);
}

void AudioSdl::ArreteMusique() {
    if (etat_->ouvert)
        etat_->ArreteMusique();
}

bool AudioSdl::MusiqueFinie() { return etat_->ouvert && etat_->MusiqueFinie(); }

bool AudioSdl::MusiqueEnCours() { return etat_->ouvert && etat_->MusiqueEnCours(); }

void PrepareLecteurs(const std::vector<std::string> &fichiers) {
    // The window's thread alone calls it, at every press and computer tick.
    static bool lance = false;
    if (lance)
        return;
    std::error_code e;
    if (std::none_of(fichiers.begin(), fichiers.end(), [&e](const std::string &fichier) {
            return !fichier.empty() && std::filesystem::is_regular_file(fichier, e);
        }))
        return;
    lance = true;
    std::thread([] {
        Sdl();
        TaisAlsa();
    }).detach();
}

TPanneSon AudioSdl::DernierePanne() const { return etat_->panne; }
