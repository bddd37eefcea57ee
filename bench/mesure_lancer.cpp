// ivolane-mesure-lancer: the pace of the throw's animation and the time from the cup's click to
// its first drawn step, in the real window with the real clock. Measures, asserts nothing.
#include "Etat.h"
#include "EtatSurMesure.h"
#include "General.h"
#include "Gestes.h"
#include "Mesures.h"
#include "Pompe.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// A die's picture put on the mat: when, and how many thrown dice had landed by then.
struct Dessin {
    Horloge::time_point quand;
    int arrives;
};

int Arrives(const TEtatJeu &Jeu) {
    int n = 0;
    for (std::size_t i = 1; i <= 5; ++i)
        n += Jeu.DeDeCote[i] == 0 && Jeu.Des[i].Arrive;
    return n;
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    const int lancers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    char modele[] = "/tmp/ivolane-lancer-XXXXXX";
    if (!mkdtemp(modele))
        return 1;
    const fs::path jeu = modele;
    fs::current_path(jeu);
    // Alice's first throw of a round, sounds and music off: the animation alone.
    {
        std::ofstream f("ETAT.YAM", std::ios::binary);
        f << EtatSurMesure().Engages("Alice, ").Fin("111110000000011151").Octets();
    }
    std::unique_ptr<TCadreGeneral> cadre = CreeFenetres();
    if (!cadre)
        return 1;
    cadre->show();
    TEtatJeu &Jeu = cadre->Jeu();
    AttendMessages(500);

    // Every 45 × 41 picture put on the mat is a step of a die; an erasing comes just before
    // the picture of the same step.
    std::vector<Dessin> dessins;
    TToile &toile = cadre->Surface->Canvas();
    const auto modifie = toile.Modifie;
    toile.Modifie = [&dessins, &Jeu, modifie](const QRect &r) {
        if (Jeu.DesEnMouvement && r.width() == LargeurDe && r.height() == HauteurDe &&
            r.top() < YBac)
            dessins.push_back({Horloge::now(), Arrives(Jeu)});
        modifie(r);
    };

    std::vector<double> premiers;
    std::map<int, std::vector<double>> allures; // by the wait the game asks for
    for (int k = 0; k < lancers; ++k) {
        Jeu.NumLancer = 1;
        Jeu.DesEnJeu = 5;
        for (std::size_t i = 1; i <= 5; ++i)
            Jeu.DeDeCote[i] = 0;
        dessins.clear();
        const auto clic = Horloge::now();
        CliqueAuMilieu(cadre->PixigneOK);
        // The steps: the last picture of each run of drawings made without a wait between.
        std::vector<Dessin> etapes;
        for (const Dessin &d : dessins)
            if (!etapes.empty() && Ms(etapes.back().quand, d.quand) < 20)
                etapes.back() = d;
            else
                etapes.push_back(d);
        if (etapes.empty())
            continue;
        premiers.push_back(Ms(clic, etapes.front().quand));
        for (std::size_t e = 1; e < etapes.size(); ++e) {
            const int bougent = 5 - etapes[e - 1].arrives;
            allures[170 - 10 * bougent].push_back(Ms(etapes[e - 1].quand, etapes[e].quand));
        }
        AttendMessages(200);
    }
    std::printf("%d lancers de cinq dés, sons coupés\n", lancers);
    Resume("Clic sur le gobelet jusqu'au premier pas dessiné (attente prévue 120 ms)", premiers);
    for (const auto &[prevue, mesures] : allures) {
        const std::string quoi = "Pas suivant, attente prévue " + std::to_string(prevue) + " ms";
        Resume(quoi.c_str(), mesures);
    }
    cadre.reset();
    std::error_code e;
    fs::current_path("/", e);
    fs::remove_all(jeu, e);
    return 0;
}
