// The audio seam: the sound-effect and music players over SDL2, and the choice of players.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Why a sound could not be heard.
enum class TPanneSon {
    Aucune,
    FichierAbsent,    // no such file
    FichierRefuse,    // unreadable, or refused by the players (damaged, or an unknown format)
    SansSortie,       // no audio output could be opened: no device, or a busy one
    SansBanque,       // a MIDI piece and no General MIDI bank to play it with
    SansBibliotheque, // SDL2 is not on the system
    SansSynthese,     // a MIDI piece and no FluidSynth (or no ivolane-rendu) to synthesise it
};

// What the sound form needs of a media layer: a wave file played as the effect and a piece
// of music, both without waiting, stopped on demand, and the music's end noticed later.
// Every failure (no device, a missing or damaged file) is silence: the call returns and
// DernierePanne says why. File names are looked up from the working directory.
class IAudio {
  public:
    virtual ~IAudio() = default;
    // Some audio output can be heard. May open the device: never asked before the first sound.
    virtual bool SortieDisponible() = 0;
    // Plays the wave file from its start, replacing the effect already playing; false when
    // nothing could be played.
    virtual bool JoueEffet(const std::string &fichier) = 0;
    // Stops the effect and lets its file go; nothing when none is open.
    virtual void ArreteEffet() = 0;
    // Plays the piece once from its start (a MIDI or a wave file), closing the piece still open
    // first; false when it could not be played.
    virtual bool JoueMusique(const std::string &fichier) = 0;
    // Stops the piece: it is then neither playing nor ended.
    virtual void ArreteMusique() = 0;
    // The piece will soon be asked for: it may start loading now, out of the caller's way.
    virtual void PrepareMusique(const std::string &fichier) { (void)fichier; }
    // A piece was started and not stopped, and has played to its end.
    virtual bool MusiqueFinie() = 0;
    virtual bool MusiqueEnCours() = 0;
    // Why the last SortieDisponible, JoueEffet or JoueMusique failed; Aucune after a success.
    virtual TPanneSon DernierePanne() const = 0;
};

// SDL2's audio, loaded with the first sound (or by PrepareLecteurs): until then the program
// neither maps the library nor opens a device, so start-up costs nothing for sound. A wave file
// for the effect; for the music a wave file, or a MIDI piece that ivolane-rendu, a process of its
// own, synthesises with FluidSynth and the system's General MIDI bank (see BanqueDeSons). A piece
// is loaded once, on a thread of its own, and played again from there while its file stays the
// same; asked for while it loads, it starts once loaded. A device that cannot be
// opened is tried again at a call ten seconds later at the soonest, SDL's audio shut down
// meanwhile (off the caller's thread), so that nothing looks for devices in between. One instance
// owns the device at a time; a test may make its own (with SDL's disk driver, say) and put it in
// place with ChoisirAudio.
class AudioSdl final : public IAudio {
  public:
    AudioSdl();
    ~AudioSdl() override;
    AudioSdl(const AudioSdl &) = delete;
    AudioSdl &operator=(const AudioSdl &) = delete;

    bool SortieDisponible() override;
    bool JoueEffet(const std::string &fichier) override;
    void ArreteEffet() override;
    bool JoueMusique(const std::string &fichier) override;
    void ArreteMusique() override;
    void PrepareMusique(const std::string &fichier) override;
    bool MusiqueFinie() override;
    bool MusiqueEnCours() override;
    TPanneSon DernierePanne() const override;

    // Stops both players, lets the piece go and closes the device; the next sound opens it
    // again.
    void Ferme();

  private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

// Maps SDL2 on a thread of its own, once a run, when one of these files is there to be played:
// the first sound then finds it ready instead of loading its twenty libraries on the caller's
// thread, and a game with nothing to play never maps them. Opens nothing.
void PrepareLecteurs(const std::vector<std::string> &fichiers);

// The players of the program: the real ones, or a test's (nullptr puts the real ones back).
// The caller keeps ownership.
IAudio &Audio();
void ChoisirAudio(IAudio *a);

// The ivolane-rendu the players start, for a program that does not lie beside it (a test's);
// empty: the one beside the running program.
void ChoisirRendu(const std::string &programme);

// The General MIDI bank FluidSynth plays with: the first that exists of, in each data
// directory of `dossiersDonnees` (XDG_DATA_DIRS's form, ':'-separated; empty means
// /usr/local/share:/usr/share), sounds/sf2/default-GM.sf2 (Debian's alternative for the
// default bank), soundfonts/default.sf2 (other distributions' default), then the banks
// themselves, sounds/sf2/TimGM6mb.sf2 and sounds/sf2/FluidR3_GM.sf2. Empty when none exists.
std::string BanqueDeSons(const std::string &dossiersDonnees);

// The banks SDL_SOUNDFONTS names, ';'-separated, empty names left out.
std::vector<std::string> BanquesNommees(const char *sdlSoundfonts);

// The bank SDL2_mixer gave FluidSynth when it was given no other; the synthesis keeps it last.
inline constexpr const char *BanqueParDefautDuMixer = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// The banks FluidSynth is given, as SDL2_mixer gave them: SDL_SOUNDFONTS's (';'-separated) when
// it is set, else BanqueDeSons of `dossiersDonnees`, or BanqueParDefautDuMixer when that is empty.
std::vector<std::string> BanquesDuLecteur(const char *sdlSoundfonts,
                                          const std::string &dossiersDonnees);

// Some General MIDI bank of BanquesDuLecteur is there for the players.
bool BanqueDisponible(const char *sdlSoundfonts, const std::string &dossiersDonnees);
