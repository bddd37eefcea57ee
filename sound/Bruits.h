// Tbruitage: the sound form, never shown, which starts and stops the throw's noise and the music.
#pragma once

#include <QWidget>

// Plays Jeu.FichierSon as the sound effect and Jeu.FichierMusique as the music through the
// platform's players (Audio()), and keeps Jeu.MusiqueArretee. The callers decide when, and
// test first that some audio output is available (Audio().SortieDisponible()). A file that
// is missing, unreadable or refused by the players is silence: nothing is shown, the throw
// goes on, and a missing or refused piece is tried again at the next throw.
class Tbruitage : public QWidget {
    Q_OBJECT
  public:
    explicit Tbruitage(QWidget *parent);

    void FormCreate();
    // Starts the throw's noise from its start.
    void Envoi();
    // Cuts it off, played to its end or not.
    void Arrete();
    // Starts the music from its start; clears Jeu.MusiqueArretee once it plays.
    void Envoi2();
    // Stops the music at once.
    void Arrete2();
    // Sets Jeu.MusiqueArretee when the piece has played to its end.
    void Test2();

    bool SonTrouve = false;      // the effect's file was there at the last Envoi
    bool MusiqueTrouvee = false; // the music's file was there at the last Envoi2
};

extern Tbruitage *bruitage;
