// The players over SDL2's own audio, which is loaded from the system at the first sound: the
// effect (a wave file) and the music (a MIDI piece that ivolane-rendu synthesises, or a wave
// file) mixed into one device as SDL2_mixer mixed them, the music first and the effect added.
#include "Audio.h"
#include "Resous.h"
#include "Synthese.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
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
#include <spawn.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The calls the players make, typed from SDL's own headers so that a changed signature cannot
// compile. Loaded rather than linked, so that a game with nothing to play maps none of it.
// SDL2_mixer is not used: it would map FluidSynth and every codec it was built with (some forty
// libraries, 3 MB resident) for a wave file and a piece this file plays itself.
struct FonctionsSdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_CreateThread) CreateThread = nullptr;
    decltype(&SDL_WaitThread) WaitThread = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&SDL_MixAudioFormat) MixAudioFormat = nullptr;
};

// Loaded once and kept: unloading a library whose threads may still be winding down is
// not worth the few pages it would give back. nullptr when the system has no SDL2.
const FonctionsSdl *Sdl() {
    static const FonctionsSdl *const fonctions = []() -> const FonctionsSdl * {
        void *b = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!b)
            b = dlopen("libSDL2.so", RTLD_NOW | RTLD_LOCAL);
        if (!b)
            return nullptr;
        static FonctionsSdl f;
        const bool complet = Resous(b, "SDL_SetHint", f.SetHint) &&
                             Resous(b, "SDL_InitSubSystem", f.InitSubSystem) &&
                             Resous(b, "SDL_QuitSubSystem", f.QuitSubSystem) &&
                             Resous(b, "SDL_CreateThread", f.CreateThread) &&
                             Resous(b, "SDL_WaitThread", f.WaitThread) &&
                             Resous(b, "SDL_OpenAudioDevice", f.OpenAudioDevice) &&
                             Resous(b, "SDL_CloseAudioDevice", f.CloseAudioDevice) &&
                             Resous(b, "SDL_PauseAudioDevice", f.PauseAudioDevice) &&
                             Resous(b, "SDL_LockAudioDevice", f.LockAudioDevice) &&
                             Resous(b, "SDL_UnlockAudioDevice", f.UnlockAudioDevice) &&
                             Resous(b, "SDL_RWFromFile", f.RWFromFile) &&
                             Resous(b, "SDL_LoadWAV_RW", f.LoadWAV_RW) &&
                             Resous(b, "SDL_FreeWAV", f.FreeWAV) &&
                             Resous(b, "SDL_BuildAudioCVT", f.BuildAudioCVT) &&
                             Resous(b, "SDL_ConvertAudio", f.ConvertAudio) &&
                             Resous(b, "SDL_MixAudioFormat", f.MixAudioFormat);
        return complet ? &f : nullptr;
    }();
    return fonctions;
}

// The device's format: what the players ask for, and all SDL may open (it converts).
constexpr SDL_AudioFormat FormatSortie = AUDIO_S16SYS;
constexpr int CanauxSortie = 2;

// A wave file in the device's format, as SDL2_mixer's Mix_LoadWAV made it (SDL's reader, then
// its converter); nothing when SDL refuses the file. Another format of sound is refused.
std::optional<std::vector<Uint8>> OndeDe(const FonctionsSdl &f, const std::string &fichier) {
    SDL_RWops *source = f.RWFromFile(fichier.c_str(), "rb");
    if (!source)
        return std::nullopt;
    SDL_AudioSpec format{};
    Uint8 *lu = nullptr;
    Uint32 octets = 0;
    if (!f.LoadWAV_RW(source, 1, &format, &lu, &octets))
        return std::nullopt;
    std::optional<std::vector<Uint8>> onde;
    SDL_AudioCVT conversion{};
    const int convertir = f.BuildAudioCVT(&conversion, format.format, format.channels, format.freq,
                                          FormatSortie, CanauxSortie, Synthese::Frequence);
    if (convertir == 0) {
        onde.emplace(lu, lu + octets);
    } else if (convertir > 0) {
        // Whole frames only, as SDL2_mixer cut them before converting.
        const std::size_t trame =
            std::size_t{SDL_AUDIO_BITSIZE(format.format) / 8u} * format.channels;
        const std::size_t entiers = trame ? octets / trame * trame : 0;
        std::vector<Uint8> tampon(std::max<std::size_t>(entiers * conversion.len_mult, 1));
        std::memcpy(tampon.data(), lu, entiers);
        conversion.buf = tampon.data();
        conversion.len = static_cast<int>(entiers);
        if (f.ConvertAudio(&conversion) == 0) {
            tampon.resize(static_cast<std::size_t>(conversion.len_cvt));
            onde = std::move(tampon);
        }
    }
    f.FreeWAV(lu);
    return onde;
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

// A piece's samples in the device's format, played from where they were put as they come: a
// MIDI piece from ivolane-rendu, synthesised once a run, or a wave file. Its playings after the
// first cost a copy, not a synthesis. The samples go to a hidden file beside the piece, pages the
// system may take back, rather than 10 MB of this process's own; a block that cannot be written
// there (a full disk) stays in memory.
struct Rendu {
    static constexpr std::size_t Trames = Synthese::Trames;
    static constexpr std::size_t OctetsParTrame = Synthese::OctetsParTrame;
    enum : int { Arretee, Demandee, EnCours, Finie };

    std::vector<std::unique_ptr<std::int16_t[]>> blocs =
        std::vector<std::unique_ptr<std::int16_t[]>>(Synthese::BlocsMax);
    std::atomic<std::size_t> rendues{0}; // frames ready
    std::atomic<bool> complet{false};    // rendues will not grow
    std::atomic<bool> abandon{false};    // the piece is let go: stop bringing it
    std::atomic<pid_t> synthetiseur{0};  // ivolane-rendu while it runs
    // Set by the caller (Arretee, Demandee), moved on by the device's thread (EnCours, Finie).
    std::atomic<int> etat{Arretee};
    std::size_t lecture = 0; // the device's thread's alone
    bool pret = false;       // under the player's lock: the samples come, the piece plays
    int fichier = -1;        // the blocks not in `blocs`; set before `pret`

    Rendu() = default;
    Rendu(const Rendu &) = delete;
    Rendu &operator=(const Rendu &) = delete;
    ~Rendu() {
        if (fichier >= 0)
            close(fichier);
    }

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

    // The `n` frames of block `b` into the file; false when they are not all there.
    bool Ecris(const std::int16_t *bloc, std::size_t b, std::size_t n) const {
        if (fichier < 0)
            return false;
        const auto *octets = reinterpret_cast<const char *>(bloc);
        const std::size_t taille = n * OctetsParTrame;
        for (std::size_t ecrits = 0; ecrits < taille;) {
            const ssize_t k = pwrite(fichier, octets + ecrits, taille - ecrits,
                                     static_cast<off_t>(b * Synthese::OctetsParBloc + ecrits));
            if (k <= 0 && !(k < 0 && errno == EINTR))
                return false;
            ecrits += k > 0 ? static_cast<std::size_t>(k) : 0;
        }
        return true;
    }

    // Block `b`, of `n` frames, played from now on; kept in memory (and taken from `bloc`) when
    // the file cannot hold it.
    void Ajoute(std::unique_ptr<std::int16_t[]> &bloc, std::size_t b, std::size_t n) {
        if (!Ecris(bloc.get(), b, n))
            blocs[b] = std::move(bloc);
        rendues.store(b * Trames + n);
    }

    // The piece's next samples into the device's buffer, on the device's thread, over the
    // silence it was cleared to.
    void Verse(Uint8 *flux, int octets) {
        int e = Demandee;
        if (etat.compare_exchange_strong(e, EnCours))
            lecture = 0;
        else if (e != EnCours)
            return;
        const bool fini = complet.load();
        const std::size_t pretes = rendues.load();
        auto *sortie = reinterpret_cast<std::int16_t *>(flux);
        for (auto reste = static_cast<std::size_t>(octets) / OctetsParTrame;
             reste > 0 && lecture < pretes;) {
            const std::size_t dans = lecture % Trames;
            const std::size_t n = std::min({reste, Trames - dans, pretes - lecture});
            if (const auto &bloc = blocs[lecture / Trames])
                std::memcpy(sortie, bloc.get() + 2 * dans, n * OctetsParTrame);
            else
                Lis(sortie, lecture, n);
            sortie += 2 * n;
            reste -= n;
            lecture += n;
        }
        e = EnCours;
        if (fini && lecture == pretes)
            etat.compare_exchange_strong(e, Finie);
    }

    // A wave file's samples, block after block.
    void RecoisLOnde(const std::vector<Uint8> &onde) {
        const std::size_t trames = onde.size() / OctetsParTrame;
        std::unique_ptr<std::int16_t[]> bloc;
        for (std::size_t b = 0; b < Synthese::BlocsMax && b * Trames < trames && !abandon.load();
             ++b) {
            const std::size_t n = std::min(Trames, trames - b * Trames);
            if (!bloc)
                bloc = std::make_unique_for_overwrite<std::int16_t[]>(2 * Trames);
            std::memcpy(bloc.get(), onde.data() + b * Synthese::OctetsParBloc, n * OctetsParTrame);
            Ajoute(bloc, b, n);
        }
    }

    // ivolane-rendu's blocks from `entree`, until the piece ends or is let go.
    void RecoisLaSynthese(int entree) {
        std::unique_ptr<std::int16_t[]> bloc;
        for (std::size_t b = 0; b < Synthese::BlocsMax && !abandon.load(); ++b) {
            if (!bloc)
                bloc = std::make_unique_for_overwrite<std::int16_t[]>(2 * Trames);
            if (!LisTout(entree, bloc.get(), Synthese::OctetsParBloc))
                return; // its end, or a block cut short: it was stopped
            Ajoute(bloc, b, Trames);
        }
    }

    static bool LisTout(int entree, void *vers, std::size_t octets) {
        auto *p = static_cast<char *>(vers);
        while (octets > 0) {
            const ssize_t k = read(entree, p, octets);
            if (k < 0 && errno == EINTR)
                continue;
            if (k <= 0)
                return false;
            p += k;
            octets -= static_cast<std::size_t>(k);
        }
        return true;
    }
};

// Where ivolane-rendu is: a test's choice, else beside the running program.
std::string &RenduChoisi() {
    static std::string choisi;
    return choisi;
}
std::string ProgrammeDeRendu() {
    if (!RenduChoisi().empty())
        return RenduChoisi();
    std::error_code e;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", e);
    return e ? std::string() : (programme.parent_path() / "ivolane-rendu").string();
}

// ivolane-rendu started on `piece`, its samples to be read from `*entree`; 0 when it cannot
// be started. Only the pipe is handed to it, and the signals it starts with are the defaults,
// whatever this thread blocks.
pid_t LanceLaSynthese(const std::string &piece, int *entree) {
    int tube[2];
    if (pipe2(tube, O_CLOEXEC) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributs;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_init(&attributs);
    sigset_t aucun, defauts;
    sigemptyset(&aucun);
    sigemptyset(&defauts);
    for (const int s : {SIGPIPE, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&defauts, s);
    posix_spawnattr_setsigmask(&attributs, &aucun);
    posix_spawnattr_setsigdefault(&attributs, &defauts);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const std::string programme = ProgrammeDeRendu();
    char *arguments[] = {const_cast<char *>(programme.c_str()), const_cast<char *>(piece.c_str()),
                         nullptr};
    pid_t pid = 0;
    if (programme.empty() ||
        posix_spawn(&pid, programme.c_str(), &actions, &attributs, arguments, environ) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributs);
    close(tube[1]);
    if (pid == 0)
        close(tube[0]);
    else
        *entree = tube[0];
    return pid;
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

// One device for the whole process, one owner.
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

// A piece of music loaded once a run, on a thread of its own: a MIDI piece is synthesised by
// ivolane-rendu, which reads the General MIDI bank (6 MB) first, a tenth of a second the window
// must not wait. Once loaded it is played from there, as often as asked, while the file stays
// the same.
struct Piece {
    Identite id;
    bool midi = false; // else a wave file
    // SDL's own thread: SDL keeps data for each thread that calls it, and lets it go only at the
    // end of the threads it made.
    SDL_Thread *chargeur = nullptr;
    Rendu rendu;
    // Under the player's lock:
    bool chargee = false;      // the loading is over, well or not
    bool sansSynthese = false; // refused for want of FluidSynth or of ivolane-rendu
    bool demandee = false;     // to play, once loaded if it is not yet
    // The piece plays from its samples (under the player's lock).
    bool Rendue() const { return rendu.pret; }
};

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
    SDL_AudioDeviceID peripherique = 0;
    // SDL's audio is shut down after a device refused to open, or its hot-plug thread would look
    // for devices for as long as the game runs; on a thread of its own, as shutting it down waits
    // for that thread's tenth-of-a-second sleep. Waited for before SDL is called again.
    SDL_Thread *extinction = nullptr;
    std::optional<std::chrono::steady_clock::time_point> echec; // the last refusal
    std::shared_ptr<Piece> piece;
    std::mutex verrou; // the piece's fields, shared with its loader
    TPanneSon panne = TPanneSon::Aucune;
    // Under the device's lock, read by its thread: the effect playing and how far, the piece
    // the music plays from.
    std::vector<Uint8> effet;
    std::size_t effetJoue = 0;
    Rendu *musique = nullptr;

    // On the device's thread: the music, then the effect added to it, as SDL2_mixer mixed its
    // music and its channel at full volume.
    static void Melange(void *donnees, Uint8 *flux, int octets) {
        auto &e = *static_cast<Etat *>(donnees);
        std::memset(flux, 0, static_cast<std::size_t>(octets));
        if (e.musique)
            e.musique->Verse(flux, octets);
        if (e.effetJoue < e.effet.size()) {
            const std::size_t n =
                std::min(static_cast<std::size_t>(octets), e.effet.size() - e.effetJoue);
            e.f->MixAudioFormat(flux, e.effet.data() + e.effetJoue, FormatSortie,
                                static_cast<Uint32>(n), SDL_MIX_MAXVOLUME);
            e.effetJoue += n;
        }
    }

    // What the device's thread reads, changed out of its way.
    template <typename F> void SousLaSortie(F &&change) {
        f->LockAudioDevice(peripherique);
        change();
        f->UnlockAudioDevice(peripherique);
    }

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
        SDL_AudioSpec voulu{};
        voulu.freq = Synthese::Frequence;
        voulu.format = FormatSortie;
        voulu.channels = CanauxSortie;
        voulu.samples = 1024;
        voulu.callback = &Etat::Melange;
        voulu.userdata = this;
        SDL_AudioSpec obtenu{};
        peripherique = f->OpenAudioDevice(nullptr, 0, &voulu, &obtenu, 0);
        if (peripherique == 0) {
            echec = maintenant;
            Eteins();
            return false;
        }
        f->PauseAudioDevice(peripherique, 0);
        echec.reset();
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
        std::vector<Uint8> fini;
        SousLaSortie([&] {
            fini.swap(effet);
            effetJoue = 0;
        });
    }

    // The piece stops; it stays loaded for the next time.
    void ArreteMusique() {
        const std::lock_guard garde(verrou);
        if (!piece || !piece->demandee)
            return;
        if (piece->Rendue())
            piece->rendu.etat.store(Rendu::Arretee);
        piece->demandee = false;
    }

    // The piece of `fichier` (`midi`: EstMidi's answer), loading or loaded; a new one when there
    // is none or the file has changed since.
    std::shared_ptr<Piece> PieceDe(const std::string &fichier, bool midi) {
        const Identite id = IdentiteDe(fichier);
        if (piece && piece->id == id)
            return piece;
        LaissePiece();
        piece = std::make_shared<Piece>();
        piece->id = id;
        piece->midi = midi;
        auto chargement = std::make_unique<Chargement>(Chargement{piece, this});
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
        Etat *etat;

        static int Charge(void *donnees) {
            const std::unique_ptr<Chargement> c(static_cast<Chargement *>(donnees));
            Piece &p = *c->piece;
            Rendu &r = p.rendu;
            const std::string &chemin = p.id.chemin;
            int synthese = -1;
            std::optional<std::vector<Uint8>> onde;
            bool pret = false;
            bool sansSynthese = false;
            if (p.midi) {
                const pid_t pid = LanceLaSynthese(chemin, &synthese);
                r.synthetiseur.store(pid);
                if (r.abandon.load() && pid > 0)
                    kill(pid, SIGTERM);
                char signe = 0;
                pret = pid > 0 && Rendu::LisTout(synthese, &signe, 1) && signe == Synthese::Pret;
                if (!pret && synthese >= 0) {
                    close(synthese); // whatever it would write next finds no reader
                    synthese = -1;
                }
                sansSynthese = pid == 0 || (!pret && Attends(r) == Synthese::SansFluidSynth);
            } else {
                onde = OndeDe(*c->etat->f, chemin);
                pret = onde.has_value();
            }
            if (pret)
                r.fichier = FichierInvisible(std::filesystem::path(chemin).parent_path());
            {
                const std::lock_guard garde(c->etat->verrou);
                p.chargee = true;
                p.sansSynthese = sansSynthese;
                r.pret = pret;
                // Refused, a piece asked for has ended at once: the next throw asks again, and
                // learns why.
                if (pret) {
                    c->etat->SousLaSortie([&] { c->etat->musique = &r; });
                    if (p.demandee)
                        r.etat.store(Rendu::Demandee);
                }
            }
            if (pret && onde)
                r.RecoisLOnde(*onde);
            else if (pret)
                r.RecoisLaSynthese(synthese);
            r.complet.store(true);
            if (synthese >= 0)
                close(synthese); // ivolane-rendu, stopped midway, ends at its next block
            Attends(r);
            return 0;
        }

        // ivolane-rendu's end, once: its exit status, or -1.
        static int Attends(Rendu &r) {
            const pid_t pid = r.synthetiseur.exchange(0);
            int statut = 0;
            if (pid <= 0)
                return -1;
            while (waitpid(pid, &statut, 0) < 0)
                if (errno != EINTR)
                    return -1;
            return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
        }
    };

    // Waits for the loading, if any, and frees the piece.
    void LaissePiece() {
        if (!piece)
            return;
        piece->rendu.abandon.store(true);
        if (const pid_t pid = piece->rendu.synthetiseur.load(); pid > 0)
            kill(pid, SIGTERM);
        if (piece->chargeur)
            f->WaitThread(piece->chargeur, nullptr);
        piece->chargeur = nullptr;
        // The device's thread out of the piece for good before it goes.
        SousLaSortie([&] {
            if (musique == &piece->rendu)
                musique = nullptr;
        });
        piece.reset();
    }

    bool MusiqueFinie() {
        const std::lock_guard garde(verrou);
        if (!piece || !piece->demandee || !piece->chargee)
            return false;
        return !piece->Rendue() || piece->rendu.etat.load() == Rendu::Finie;
    }

    bool MusiqueEnCours() {
        const std::lock_guard garde(verrou);
        if (!piece || !piece->demandee)
            return false;
        if (!piece->chargee)
            return true;
        const int e = piece->rendu.etat.load();
        return piece->Rendue() && (e == Rendu::Demandee || e == Rendu::EnCours);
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
        f->CloseAudioDevice(peripherique);
        peripherique = 0;
        effet.clear();
        effetJoue = 0;
        musique = nullptr;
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
    std::optional<std::vector<Uint8>> onde = OndeDe(*etat_->f, fichier);
    if (!onde) {
        etat_->panne = PanneDuFichier(fichier);
        return false;
    }
    etat_->SousLaSortie([&] {
        etat_->effet = std::move(*onde);
        etat_->effetJoue = 0;
    });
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
    const bool midi = EstMidi(fichier);
    if (midi && !BanqueDuSysteme()) {
        etat_->panne = TPanneSon::SansBanque;
        return false;
    }
    if (midi && !MidiEntier(fichier)) {
        etat_->panne = TPanneSon::FichierRefuse;
        return false;
    }
    const std::shared_ptr<Piece> piece = etat_->PieceDe(fichier, midi);
    const std::lock_guard garde(etat_->verrou);
    // Refused once, the same file is refused again without being read.
    if (piece->chargee && !piece->Rendue()) {
        etat_->panne = piece->sansSynthese ? TPanneSon::SansSynthese : PanneDuFichier(fichier);
        return false;
    }
    // Once through: the end of the piece is what the game waits for. Still loading, it
    // starts once loaded, a moment later.
    if (piece->chargee) {
        // Pages the system took back meanwhile are read again ahead of the device.
        if (piece->rendu.fichier >= 0)
            posix_fadvise(piece->rendu.fichier, 0, 0, POSIX_FADV_WILLNEED);
        piece->rendu.etat.store(Rendu::Demandee);
    }
    piece->demandee = true;
    return true;
}

void AudioSdl::PrepareMusique(const std::string &fichier) {
    std::error_code e;
    if (!etat_->ouvert || !std::filesystem::is_regular_file(fichier, e))
        return;
    const bool midi = EstMidi(fichier);
    if (!midi || BanqueDuSysteme())
        etat_->PieceDe(fichier, midi);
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

void ChoisirRendu(const std::string &programme) { RenduChoisi() = programme; }
