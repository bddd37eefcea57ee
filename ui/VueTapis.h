// TVueTapis: the dice on the main window's mat and in its tray, and the frames of the throw.
#pragma once

#include "Etat.h"
#include "Lancer.h"
#include "Tapis.h"
#include "Toile.h"

#include <QImage>

// Draws the dice where the game's state puts them (Disposition.h), and only draws: the throw's
// steps (Lancer.h) and the dice gathered are the engine's, the waits between frames the window's.
class TVueTapis {
  public:
    TVueTapis(TToile &toile, const TEtatJeu &jeu);

    TListeImages ListeDes; // 43 frames of 45 x 41
    QImage GodetPlein;     // the cup full of dice, shown a second before the computer throws

    // One frame of the throw's animation: the die's last picture wiped, its new one drawn.
    void DessineEtape(const TEtapeAnimation &etape);
    // The dice in play at their places on the mat.
    void Place_des();
    // The dice as the engine gathered them back onto the mat, none in the tray.
    void Range_des();
    // The tray drawn empty.
    void Videbac();
    // The mat green again; its left edge follows the sheet, as wide as the roster.
    void EffaceTapis();
    // A die set aside: gone from the mat, shown in its tray slot; and the reverse.
    void MontreDeEcarte(const TDeSurTapis &de);
    void MontreDeRepose(const TDeSurTapis &de);
    // The dice the state holds set aside, in their tray slots.
    void MontreDesDeCote();
    void MontreGobeletPlein();

  private:
    void Vert(int Haut, int Gauche, int Bas, int Droite);
    // The die's face, its picture's top-left corner at (x, y).
    void Face(int x, int y, int n);
    TToile &toile_;
    const TEtatJeu &jeu_;
};
