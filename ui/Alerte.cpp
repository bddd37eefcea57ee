// ivolane-alerte: the game's error box for the launcher, which cannot start the game.
#include "Info.h"
#include "Langue.h"
#include "Plateforme.h"

#include <QApplication>

// The launcher has printed the line on standard error already; the box shows it to a player
// who started the game from the desktop. Its one argument is the line.
int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    ChoisitPlateforme();
    QApplication application(argc, argv);
    // The box's own button in the player's language.
    InstalleLangueDuBureau();
    AfficheBoiteErreur(argv[1]);
    return 0;
}
