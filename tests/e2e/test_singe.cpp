// The built program under a window manager, pressed at random for a few minutes as a restless
// person would, quit and started again every minute.
#include "BoutEnBout.h"
#include "Coherence.h"
#include "Glisse.h"
#include "Mesures.h"

#include <random>

namespace {

// The program's windows other than the main one, by a part of their caption, and where their
// buttons are on their client area.
struct Boite {
    const char *titre; // an extended regular expression of xdotool
    std::vector<QPoint> boutons;
};

const Boite Boites[] = {
    {"Paramètres", {{8 + 18, 248 + 18}, {56 + 18, 248 + 18}, {104 + 18, 248 + 18}}},
    {"Quitter Ivolane", {{10 + 18, 8 + 18}, {72 + 18, 8 + 18}}},
    {"Remplacer", {{10 + 18, 8 + 18}, {72 + 18, 8 + 18}}},
    {"Assistance on line", {{336 + 18, 8 + 18}}},
    {"Règles du jeu", {{256 + 18, 272 + 18}}},
    {"A propos d'Ivolane", {{244 + 18, 256 + 18}}},
    {"Palmarès", {{120 + 18, 235 + 18}}},
};

// CPU time of a process so far, in clock ticks.
long long TempsProcesseur(qint64 pid) {
    const std::vector<std::string> champs = ChampsDeStat(pid);
    return champs.size() > 12 ? std::stoll(champs[11]) + std::stoll(champs[12]) : -1;
}

class Singe : public BoutEnBout {
  protected:
    void SetUp() override {
        BoutEnBout::SetUp();
        // A box may close between the moment it is found and the moment it is measured: Xlib
        // would end the test on that window gone.
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    }

    int Hasard(int n) { return std::uniform_int_distribution<int>(0, n - 1)(aleas); }

    // The box on screen now, with its window; none when only the main window is there.
    std::optional<std::pair<const Boite *, Window>> BoiteOuverte() {
        for (const Boite &b : Boites) {
            const auto r = Commande(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QString::fromUtf8(b.titre)},
                                    affichage, 5000);
            if (r && !r->trimmed().isEmpty())
                return std::make_pair(&b, static_cast<Window>(r->split('\n').value(0).toULong()));
        }
        return std::nullopt;
    }

    // A box answered as a person may: one of its buttons, or Escape, now and then new names.
    void Repond(const Boite &b, Window w) {
        const QRect place = Place(w);
        if (Hasard(5) == 0) {
            Commande(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")},
                     affichage);
            return;
        }
        if (b.titre == Boites[0].titre && Hasard(4) == 0) {
            static const char *const noms[] = {"Ann", "Bob", "YAM", "Léa", "Marc"};
            TapeDeuxNoms(w, place.topLeft(), QString::fromUtf8(noms[Hasard(5)]),
                         QString::fromUtf8(noms[Hasard(5)]));
            Clique(place.topLeft() + b.boutons[2]); // validate
            return;
        }
        Clique(place.topLeft() +
               b.boutons[static_cast<std::size_t>(Hasard(static_cast<int>(b.boutons.size())))]);
    }

    // One press in the main window, weighted toward the cup, the mat, the tray and the sheet.
    void Presse(QRect fenetre) {
        const int r = Hasard(100);
        QPoint p;
        if (r < 22) {
            p = {461 + 30, 305 + 16}; // the cup
        } else if (r < 45) {
            p = {160 + Hasard(360), 10 + Hasard(240)}; // the mat
        } else if (r < 57) {
            p = {300 + 37 * (1 + Hasard(5)) + 20, 259 + 20}; // a slot
        } else if (r < 80) {
            const TPointFenetre c = CibleFeuille(1 + Hasard(13), 1 + Hasard(3));
            p = {c.X - 3, c.Y - 23}; // a cell
        } else {
            const QPoint boutons[] = {
                {134 + 31, 321}, {197 + 18, 321}, {98 + 18, 321}, {233 + 49, 321}, {0 + 49, 321}};
            p = boutons[Hasard(5)];
        }
        Clique(fenetre.topLeft() + p);
    }

    // The game's file as the next start reads it holds together.
    void VerifieFichier() {
        const QByteArray octets = Lit(Fichier());
        ASSERT_FALSE(octets.isEmpty());
        const std::string texte = octets.toStdString();
        EXPECT_FALSE(EtatAbime(texte));
        EXPECT_EQ(IncoherenceEtat(EtatRelu(texte)), "") << texte;
    }

    // Started, its window answers a press and the program does not spin.
    void DemarreEtVerifie() {
        Lance();
        const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
        ASSERT_NE(w, 0u) << "la fenêtre ne vient pas";
        ASSERT_FALSE(Vue(w).isNull());
        const long long avant = TempsProcesseur(jeu.processId());
        QThread::msleep(2000);
        const long long apres = TempsProcesseur(jeu.processId());
        // A program that spins takes the whole core: 200 ticks in two seconds.
        EXPECT_LT(apres - avant, 150) << "le programme tourne à vide";
        Clique(Place(w).topLeft() + MilieuBouton(XAide)); // the help
        ASSERT_NE(Fenetre(QStringLiteral("              Règles du jeu et Fonctionnalités")), 0u)
            << "la fenêtre ne répond plus";
        const auto aide = BoiteOuverte();
        ASSERT_TRUE(aide);
        Clique(Place(aide->second).topLeft() + aide->first->boutons[0]);
    }

    std::mt19937 aleas;
};

} // namespace

TEST_F(Singe, DesAppuisAuHasardPendantQuelquesMinutesNeCassentRien) {
    const unsigned graine = 20261215;
    aleas.seed(graine);
    SCOPED_TRACE("graine " + std::to_string(graine));
    for (int session = 0; session < 3; ++session) {
        SCOPED_TRACE("session " + std::to_string(session + 1));
        ASSERT_NO_FATAL_FAILURE(DemarreEtVerifie());
        const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
        QElapsedTimer minute;
        minute.start();
        int presses = 0;
        while (minute.elapsed() < 50000 && jeu.state() == QProcess::Running) {
            if (const auto boite = BoiteOuverte())
                Repond(*boite->first, boite->second);
            else
                Presse(Place(w));
            ++presses;
            QThread::msleep(static_cast<unsigned long>(50 + Hasard(400)));
        }
        // Quit with its save: the boxes still open are closed first, each by its harmless way.
        for (int essai = 0; essai < 40 && jeu.state() == QProcess::Running; ++essai) {
            if (const auto boite = BoiteOuverte()) {
                if (boite->first->titre == Boites[1].titre) {
                    Clique(Place(boite->second).topLeft() + boite->first->boutons[0]);
                    break;
                }
                Commande(QStringLiteral("xdotool"),
                         {QStringLiteral("key"), QStringLiteral("Escape")}, affichage);
            } else {
                Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
            }
            QThread::msleep(500);
        }
        EXPECT_EQ(Fin(30000), 0) << presses << " appuis";
        ASSERT_NO_FATAL_FAILURE(VerifieFichier());
    }
}
