// TVueTapis: the dice on the main window's mat and in its tray, and the throw's animation.
#pragma once

#include "Tapis.h"
#include "Toile.h"

#include <QImage>

// Draws the dice where the game's state puts them (Disposition.h). The throw's animation rolls
// them through the throw engine (Lancer.h) and waits between its frames, handling messages.
class TVueTapis {
  public:
    explicit TVueTapis(TToile &toile);

    TListeImages ListeDes; // 43 frames of 45 x 41
    QImage GodetPlein;     // the cup full of dice, shown a second before the computer throws

    // The throw's animation, the dice that roll bouncing to their places; a close cuts it short.
    void Lance_Des();
    // The dice in play at their places on the mat.
    void Place_des();
    // The dice gathered back onto the mat, none in the tray.
    void Range_des();
    // The tray emptied, on screen and in the state.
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
};
