// The state file ETAT.YAM: its 21 fixed-position lines, written and read back.
#pragma once

#include "Etat.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The decimal text of a value, padded with "0" on the left up to largeur characters;
// a longer number keeps all its digits. FormatNombre(5, 3) is "005".
std::string FormatNombre(std::int64_t valeur, int largeur);

// A number read from some characters of the file: leading spaces skipped, then the
// digits up to the first other character; no digit gives 0. A long run of digits
// stops growing at the largest 32-bit value instead of overflowing.
std::int64_t LitNombre(std::string_view caracteres);

// The whole file, 21 lines each ended by CR LF: the default file when Defaut is true,
// else the scores, the roster built from Joueurs, the mat, the dice and the turn.
std::string ContenuEtat(const TEtatJeu &e, bool Defaut);

// Why reading or writing the state file failed.
enum class TErreurEtat {
    Aucune,
    Illisible,    // it exists but cannot be read: it is kept as it is
    PasUnFichier, // a folder, a pipe, a device or a link to nothing stands in its place
    Creation,     // no file could be created or written in its folder
    LectureSeule, // the player made it read-only: it is not overwritten
};

// The name of the copy a damaged state file leaves beside it before the game mends it.
inline constexpr const char *NomCopieAbimee = "ETAT.YAM.abime";
// The companion program the about button starts, brought into the play folder with the sounds.
inline constexpr const char *FichierCompagnon = "corvane.exe";

// The outcome of a state-file operation: true when it succeeded; else the cause and the
// system's error number (errno) when there is one.
struct TResultatEtat {
    TErreurEtat Erreur = TErreurEtat::Aucune;
    int CodeSysteme = 0;
    // Reading only: the file was damaged and the game goes on from what could be read of it;
    // CopieFaite when its bytes were copied to NomCopieAbimee first (else CodeCopie says why).
    bool Abime = false;
    bool CopieFaite = false;
    int CodeCopie = 0;
    explicit operator bool() const { return Erreur == TErreurEtat::Aucune; }
};

// Writes dossier/ETAT.YAM. The new content goes to a temporary file of the same folder,
// flushed to the disk, that replaces the old file only once it is complete; the folder is
// flushed after the rename, so a power cut leaves the old file or the new one. A link stays a
// link: the file it leads to is the one replaced, from a temporary file of that file's folder. A
// folder where nothing can be created while the file itself can be written: the file is rewritten
// in place. A read-only file or one that is not a regular file is left untouched.
TResultatEtat EcrireEtat(const TEtatJeu &e, bool Defaut,
                         const std::filesystem::path &dossier = ".");

// Fills the saved fields from the bytes of a state file, as they are: nothing is checked.
// A missing character (a short line, a missing line) reads as the default file's character
// at the same place; a missing roster line reads as the default "YAM".
void LitContenuEtat(TEtatJeu &e, std::string_view octets);

// Of a file's bytes, what the reader looks at: up to the end of the 21st line or a code 26,
// each line cut to the most characters one can hold, so that a huge file costs no memory.
// Reading the kept bytes gives what reading the whole file gives.
class TTamponEtat {
  public:
    // Takes the next bytes of the file; false once nothing more will be looked at.
    bool Ajoute(std::string_view morceau);
    const std::string &Texte() const { return texte_; }

  private:
    std::string texte_;
    int lignes_ = 0;
    std::size_t dansLigne_ = 0;
    bool apresCr_ = false;
    bool fini_ = false;
};

// Brings every saved field that the game indexes with or relies on back into what the game
// itself writes, so that a file edited by hand cannot derail a game: dice faces, counters,
// whole die blocks on the mat, and set-aside flags that agree with the mat. A state the
// game wrote comes out unchanged.
void NormaliseEtat(TEtatJeu &e);

// The whole bytes of a file are not what the game writes: not exactly 21 lines each ended by
// CR LF, a score, mat or dice line of another length than its layout's, or outside the
// roster line a byte that is no printable ASCII character (binary junk, a file cut short or
// run together). A file edited by hand that keeps the layout is not damaged, whatever its
// values: they are brought back into range like any.
bool EtatAbime(std::string_view octets);

// Reads dossier/ETAT.YAM into e at start-up. Temporary files left by an interrupted save
// are removed first (also beside the file a link leads to). Only when there is no file at all is
// the default file written and read; a file that exists but cannot be read, or that is not a
// regular file, is never replaced: the outcome says why and e is left as it was. A damaged file
// (EtatAbime) is read as any and mended, after its bytes were copied to dossier/ETAT.YAM.abime
// (replacing an older copy), since the next save replaces it; the file itself is not touched.
// The wishes of a computer turn are not in the file: VoeuxOublies says so when it was read at
// its dice-moving step.
TResultatEtat LireEtat(TEtatJeu &e, const std::filesystem::path &dossier = ".");

// The one line (French, UTF-8) that tells the player why the game cannot start.
std::string MessageDemarrage(const TResultatEtat &resultat,
                             const std::filesystem::path &dossier = ".");

// The line (French, UTF-8) for standard error when the game started from a damaged file;
// empty when the file was sound.
std::string MessageEtatAbime(const TResultatEtat &resultat,
                             const std::filesystem::path &dossier = ".");

// The line (French, UTF-8) for standard error when a start finds a game open in the folder.
std::string MessageDejaOuvert(const std::filesystem::path &dossier = ".");
// A later start whose call to the open game reached another user's program, which holds the
// call's address: the open game's window could not be brought forward.
std::string MessageAppelEtranger();

// The short text (French, UTF-8) of the message window when the quit button could not save.
std::string MessageSauvegarde(const TResultatEtat &resultat);

// Brings into `dossier` each file of `noms` missing there, from the first of the folders
// `sources` that has it as a regular file, with its mode and times. A name present in any form
// (the player's own tune, a link, even a broken one) is never replaced, and a copy that fails
// goes, so that a file cut short never stands for the player's own. Returns the line (in the
// game's language) for each file that could not be copied; the game starts without them.
std::vector<std::string>
CopieLesFichiersManquants(const std::vector<std::string> &noms,
                          const std::vector<std::filesystem::path> &sources,
                          const std::filesystem::path &dossier = ".");

// A system error number in a few French words.
std::string TexteErreurSysteme(int code);
