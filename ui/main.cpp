// Program entry: one game per play folder, the application, the nine windows, the message loop.
#include "Bruits.h"
#include "FichierEtat.h"
#include "General.h"
#include "Langue.h"
#include "PartieUnique.h"
#include "Plateforme.h"
#include "Pompe.h"
#include "Systeme.h"
#include "Textes.h"
#include "Toile.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// The launcher names the folders of the default files; the game, which alone knows the folder
// is its own (its lock is taken), brings those missing. Copying here rather than in the
// launcher spares a first start the launcher's lock check and copies, a process each.
void ApporteLesFichiersParDefaut() {
    const QByteArray liste = qgetenv("IVOLANE_FICHIERS_PAR_DEFAUT");
    qunsetenv("IVOLANE_FICHIERS_PAR_DEFAUT");
    std::vector<std::filesystem::path> sources;
    for (const QByteArray &dossier : liste.split(':'))
        if (!dossier.isEmpty())
            sources.emplace_back(dossier.toStdString());
    if (sources.empty())
        return;
    for (const std::string &echec :
         CopieLesFichiersManquants({FichierCompagnon, FichierBruitage, FichierMusique}, sources))
        std::fprintf(stderr, "%s\n", echec.c_str());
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
    PrepareLesImages();
    QApplication application(argc, argv);
    InstalleLangueDuBureau();
    TraduitLesPhrasesDuJeu();
    ApporteLesFichiersParDefaut();
    std::unique_ptr<TCadreGeneral> cadre = CreeFenetres();
    OublieLesImagesDAvance();
    if (!cadre)
        return CodeSortie();
    partie.Ecoute([&cadre] { MontrePartie(cadre.get()); });
    cadre->show();
    const int code = BoucleDeMessages();
    cadre.reset();
    return code;
}
