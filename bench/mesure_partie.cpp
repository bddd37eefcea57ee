// Plays whole two-player games in the real windows (offscreen) and prints what a scored click
// costs and what memory the games leave behind (measures, asserts nothing).
#include "Etat.h"
#include "Factices.h"
#include "General.h"
#include "Gestes.h"
#include "Glisse.h"
#include "Hasard.h"
#include "Pompe.h"
#include "Mesures.h"
#include "Regles.h"
#include "Systeme.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Horloge_ = std::chrono::steady_clock;

// One game of thirteen rounds, each player taking the rows in order; returns the time of
// every click that scored a cell without ending the game, in microseconds.
std::vector<double> UnePartie(TCadreGeneral *f, SourisFactice &souris) {
    TEtatJeu &Jeu = f->Jeu();
    Jeu.ListeEngages = "Ann,Bob";
    f->Tableau(true);
    NouvellePartie(Jeu);
    f->InitTableau(true);
    f->PlaceVisage();
    const int des[2][5] = {{6, 6, 6, 5, 5}, {1, 2, 3, 4, 5}};
    std::vector<double> durees;
    for (int tour = 1; tour <= 13; ++tour)
        for (int j = 1; j <= 2; ++j) {
            for (std::size_t i = 1; i <= 5; ++i)
                Jeu.Des[i].Valeur = des[j - 1][i - 1];
            Jeu.NumLancer = 2;
            const TPointFenetre cible = CibleFeuille(tour, j);
            const QPoint p(cible.X - BordX, cible.Y - BordY);
            const auto debut = Horloge_::now();
            souris.NoteAppui(f->mapToGlobal(p));
            f->SurveilleMouse();
            f->Timer1->Enabled(false);
            // The surface repainted on screen from the drawn cells.
            TraiteMessages();
            const std::chrono::duration<double, std::micro> d = Horloge_::now() - debut;
            if (!(tour == 13 && j == 2))
                durees.push_back(d.count());
        }
    return durees;
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    SourisFactice souris;
    HorlogeTest horloge;
    AudioFactice audio;
    HasardFixe hasard({2, 3, 1});
    ChoisirSouris(&souris);
    ChoisirHorloge(&horloge);
    ChoisirAudio(&audio);
    ChoisirHasard(&hasard);
    std::unique_ptr<TCadreGeneral> cadre = OuvreFenetresDuJeu();
    if (!cadre)
        return 1;
    TCadreGeneral *f = cadre.get();
    // The message and hall-of-fame windows closed as soon as they open, by their own buttons.
    FermeurAutomatique fermeur;
    app.installEventFilter(&fermeur);

    std::vector<double> toutes = UnePartie(f, souris);
    const long apresUne = MemoireResidente();
    for (int partie = 2; partie <= 20; ++partie) {
        const std::vector<double> d = UnePartie(f, souris);
        toutes.insert(toutes.end(), d.begin(), d.end());
    }
    const long apresVingt = MemoireResidente();
    std::printf("Clic sur une case libre jusqu'aux totaux dessinés (%zu clics) : médiane %.0f µs, "
                "9e décile %.0f µs, maximum %.0f µs\n",
                toutes.size(), Quantile(toutes, 0.5), Quantile(toutes, 0.9), Quantile(toutes, 1.0));
    std::printf("Mémoire résidente après 1 partie : %ld kB ; après 20 : %ld kB (%+.2f %%)\n",
                apresUne, apresVingt,
                100.0 * static_cast<double>(apresVingt - apresUne) / static_cast<double>(apresUne));
    app.removeEventFilter(&fermeur);
    cadre.reset();
    ChoisirSouris(nullptr);
    ChoisirHorloge(nullptr);
    ChoisirAudio(nullptr);
    ChoisirHasard(nullptr);
    return 0;
}
