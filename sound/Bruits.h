// Tbruitage: the sound form, never shown, which starts and stops the throw's noise and the music.
#pragma once

#include "Audio.h"

#include <QWidget>

#include <set>
#include <string>

// The default sounds' files, which the launcher copies into the play directory.
inline constexpr const char *FichierBruitage = "ivolane.wav";
inline constexpr const char *FichierMusique = "ivolane.mid";

// Plays the files it is given, the sound effect and the music, through the platform's players
// (Audio()), and keeps the game's MusiqueArretee it is given. The callers decide when, and
// test first that some audio output is available (SortieDisponible()). A file that is
// missing, unreadable or refused by the players is silence: the throw goes on, and a missing
// or refused piece is tried again at the next throw. Nothing interrupts play: the form keeps
// why the last attempts were silent, says each reason once on standard error, and the
// parameters dialog shows the current one (ProblemeSon).
class Tbruitage : public QWidget {
    Q_OBJECT
  public:
    Tbruitage(QWidget *parent, bool &musiqueArretee);

    void FormCreate();
    // Starts the throw's noise, this file, from its start.
    void Envoi(const std::string &fichier);
    // Cuts it off, played to its end or not.
    void Arrete();
    // Starts the music, this file, from its start; clears MusiqueArretee once it plays.
    void Envoi2(const std::string &fichier);
    // The next Envoi2 will play this file: it may start loading now.
    void PrepareMusique(const std::string &fichier);
    // Stops the music at once.
    void Arrete2();
    // Sets MusiqueArretee when the piece has played to its end.
    void Test2();
    // Some audio output can be heard (Audio().SortieDisponible()); notes why not.
    bool SortieDisponible();
    // The same, for playing `fichier`: a file that is not there asks the players nothing (not
    // even to be loaded) and answers yes, so that the throw goes on as it would with a sound,
    // and what Envoi or Envoi2 then notes is the missing file.
    bool SortieDisponible(const std::string &fichier);

    // Why the sound is not heard now, in a few French words (a line each for the effect and
    // the music when both fail for their own reason); empty when all went well.
    std::string ProblemeSon() const;

    bool SonTrouve = false;                     // the effect's file was there at the last Envoi
    bool MusiqueTrouvee = false;                // the music's file was there at the last Envoi2
    TPanneSon PanneSortie = TPanneSon::Aucune;  // at the last SortieDisponible
    TPanneSon PanneEffet = TPanneSon::Aucune;   // at the last Envoi
    TPanneSon PanneMusique = TPanneSon::Aucune; // at the last Envoi2

  private:
    // Keeps the outcome of an attempt and says a new reason on standard error.
    void Note(TPanneSon &panne, TPanneSon nouvelle, const std::string &fichier);
    std::string effet_, musique_; // the files of the last attempts
    std::set<std::string> dites_;
    bool &musiqueArretee_;
};
