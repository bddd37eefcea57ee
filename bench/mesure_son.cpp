// ivolane-mesure-son: the time from Envoi (and Envoi2) to the first sound the device writes, and
// what the music costs while it plays.
// The sound goes to SDL's disk driver, which writes at a real device's pace; the first
// non-zero sample to reach the file marks the sound heard. Measures, asserts nothing.
#include "Audio.h"
#include "Bruits.h"
#include "Etat.h"
#include "Mesures.h"
#include "SortieDisque.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

std::uintmax_t Taille(const std::string &fichier) {
    std::error_code e;
    const auto t = fs::file_size(fichier, e);
    return e ? 0 : t;
}

// Waits for a non-zero sample beyond byte `depuis` of the file; the moment it is seen.
Horloge::time_point PremierSon(const std::string &fichier, std::uintmax_t depuis) {
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    std::vector<char> tampon;
    while (Horloge::now() < limite) {
        const std::uintmax_t taille = Taille(fichier);
        if (taille > depuis) {
            std::ifstream f(fichier, std::ios::binary);
            f.seekg(static_cast<std::streamoff>(depuis));
            tampon.resize(taille - depuis);
            f.read(tampon.data(), static_cast<std::streamsize>(tampon.size()));
            const auto n = static_cast<std::size_t>(f.gcount()) & ~std::size_t{1};
            for (std::size_t i = 0; i < n; i += 2)
                if (tampon[i] != 0 || tampon[i + 1] != 0)
                    return Horloge::now();
            depuis += n;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return Horloge::now();
}

// CPU time of the whole process, every thread, in ms, and of the children it has waited for:
// the music's synthesiser, which ends once the piece is rendered.
double ProcesseurMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    rusage enfants{};
    getrusage(RUSAGE_CHILDREN, &enfants);
    const auto EnMs = [](const timeval &v) {
        return static_cast<double>(v.tv_sec) * 1e3 + static_cast<double>(v.tv_usec) / 1e3;
    };
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6 +
           EnMs(enfants.ru_utime) + EnMs(enfants.ru_stime);
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const fs::path sons = argc > 1 ? fs::path(argv[1]) : fs::path(IVOLANE_SONS);

    char modele[] = "/tmp/ivolane-mesure-XXXXXX";
    if (!mkdtemp(modele))
        return 1;
    const fs::path jeu = modele;
    fs::copy_file(sons / "ivolane.wav", jeu / "ivolane.wav");
    fs::copy_file(sons / "ivolane.mid", jeu / "ivolane.mid");
    fs::current_path(jeu);

    {
        SortieDisque sortie;
        bool musiqueArretee = true;
        Tbruitage forme(nullptr, musiqueArretee);

        // The first throw: SDL2 is loaded and the device opened on the way.
        const auto t0 = Horloge::now();
        Audio().SortieDisponible();
        const auto t1 = Horloge::now();
        forme.Envoi("ivolane.wav");
        const auto t2 = PremierSon(sortie.Fichier(), 0);
        std::printf("Premier lancer, de l'ouverture au premier son : %.1f ms "
                    "(chargement de SDL2 et ouverture de la sortie : %.1f ms)\n",
                    Ms(t0, t2), Ms(t0, t1));

        std::vector<double> effet;
        for (int i = 0; i < 15; ++i) {
            forme.Arrete();
            SortieDisque::Laisse(120);
            const std::uintmax_t depuis = Taille(sortie.Fichier());
            const auto debut = Horloge::now();
            forme.Envoi("ivolane.wav");
            effet.push_back(Ms(debut, PremierSon(sortie.Fichier(), depuis)));
        }
        forme.Arrete();
        Resume("Lancers suivants, d'Envoi au premier son écrit", effet);

        std::vector<double> musique;
        for (int i = 0; i < 5; ++i) {
            SortieDisque::Laisse(120);
            const std::uintmax_t depuis = Taille(sortie.Fichier());
            const auto debut = Horloge::now();
            forme.Envoi2("ivolane.mid");
            musique.push_back(Ms(debut, PremierSon(sortie.Fichier(), depuis)));
            forme.Arrete2();
        }
        Resume("Musique, d'Envoi2 au premier son écrit", musique);
    }

    // What the piece costs while it plays: the process's CPU (every thread) over its first
    // seconds, then again when it is played a second time, the energy of what was written and
    // the memory resident meanwhile.
    {
        const int secondes = qEnvironmentVariableIntValue("DUREE_MUSIQUE") > 0
                                 ? qEnvironmentVariableIntValue("DUREE_MUSIQUE")
                                 : 10;
        SortieDisque sortie;
        bool musiqueArretee = true;
        Tbruitage forme(nullptr, musiqueArretee);
        Audio().SortieDisponible();
        for (const char *fois : {"premiere", "seconde"}) {
            const double avant = ProcesseurMs();
            forme.Envoi2("ivolane.mid");
            SortieDisque::Laisse(secondes * 1000);
            const double apres = ProcesseurMs();
            std::printf("Musique, %s lecture, %d s : processeur %.0f ms (%.2f %% d'un coeur), "
                        "mémoire résidente %ld ko\n",
                        fois, secondes, apres - avant, (apres - avant) / (secondes * 10.0),
                        MemoireResidente());
            forme.Arrete2();
        }
        std::printf("Musique, énergie de ce qui a été écrit : %.1f\n", sortie.Energie());
    }
    fs::current_path("/");
    fs::remove_all(jeu);
    return 0;
}
