// Program entry: one game per play folder, the application, the nine windows, the message loop.
#include "FichierEtat.h"
#include "General.h"
#include "Langue.h"
#include "PartieUnique.h"
#include "Plateforme.h"
#include "Pompe.h"
#include "Systeme.h"
#include "Textes.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// Another start in this folder: the game's window, and the box open over it, come forward.
void MontrePartie(QWidget *cadre) {
    if (!cadre)
        return;
    RestaureSiReduite(cadre);
    for (QWidget *w : {cadre, QApplication::activeModalWidget()})
        if (w) {
            w->raise();
            w->activateWindow();
        }
}

} // namespace

int main(int argc, char **argv) {
    // Before anything of the folder is read or written: two games there would fight over the
    // pointer, and the one that quits last would overwrite the other's game.
    TPartieUnique partie;
    if (!partie.Seule()) {
        QCoreApplication application(argc, argv);
        InstalleLangueDuBureau();
        TraduitLesPhrasesDuJeu();
        const TPartieUnique::TAppel appel = partie.AppellePremiere();
        std::fprintf(stderr, "%s\n", MessageDejaOuvert().c_str());
        if (appel == TPartieUnique::TAppel::Etranger)
            std::fprintf(stderr, "%s\n", MessageAppelEtranger().c_str());
        return 0;
    }
    ChoisitPlateforme();
    PrepareLesPolices();
    QApplication application(argc, argv);
    InstalleLangueDuBureau();
    TraduitLesPhrasesDuJeu();
    std::unique_ptr<TCadreGeneral> cadre = CreeFenetres();
    if (!cadre)
        return CodeSortie();
    partie.Ecoute([&cadre] { MontrePartie(cadre.get()); });
    cadre->show();
    const int code = BoucleDeMessages();
    cadre.reset();
    return code;
}
