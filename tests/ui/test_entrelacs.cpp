// Presses at random instants, in the middle of throws and computer turns: the game stays whole.
#include "Aide.h"
#include "Apropos.h"
#include "Banc.h"
#include "Coherence.h"
#include "Engages.h"
#include "EtatSurMesure.h"
#include "Feuille.h"
#include "FichierEtat.h"
#include "General.h"
#include "Glisse.h"
#include "Hasard.h"
#include "Info.h"
#include "Outils.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Resultat.h"
#include "Stopyam.h"
#include "Systeme.h"
#include "Tapis.h"
#include "Tour.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The test clock, and at each wait what a real event loop would bring there: the heartbeat's
// tick once its 50 ms are up, and now and then a person's press.
class HorlogeSinge final : public IHorloge {
  public:
    double Maintenant() override { return temps_; }
    void Attendre(double ms) override {
        if (ms <= 0)
            return;
        temps_ += ms;
        ++pas_;
        if (pendant)
            pendant(ms);
    }
    long Pas() const { return pas_; }
    std::function<void(double)> pendant;

  private:
    double temps_ = 0;
    long pas_ = 0;
};

// The whole roster line of a game that has not begun: the default file's, with these players.
std::string FichierDe(const std::string &roster) {
    return EtatSurMesure().Engages(roster).Octets();
}

class Entrelacs : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ChoisirHorloge(&horloge);
        ChoisirTopsManuels(true);
        ChoisirHasard(&des);
        qApp->installEventFilter(&repondeur);
        repondeur.singe = this;
        horloge.pendant = [this](double ms) { PendantUneAttente(ms); };
    }
    void TearDown() override {
        qApp->removeEventFilter(&repondeur);
        horloge.pendant = nullptr;
        ChoisirTopsManuels(false);
        Banc::TearDown();
    }

    // Answers every modal window at random as soon as it shows.
    struct Repondeur : QObject {
        Entrelacs *singe = nullptr;
        bool eventFilter(QObject *o, QEvent *e) override {
            if (e->type() == QEvent::Show)
                if (auto *d = qobject_cast<QDialog *>(o); d && d->isModal()) {
                    QPointer<QDialog> fenetre(d);
                    QTimer::singleShot(0, d, [this, fenetre] {
                        if (fenetre && fenetre->isVisible())
                            singe->Repond(fenetre);
                    });
                }
            return false;
        }
    } repondeur;

    int Hasard(int n) { return std::uniform_int_distribution<int>(0, n - 1)(aleas); }
    void Note(const std::string &quoi) {
        journal.push_back(std::to_string(evenement) + ": " + quoi);
        if (journal.size() > 40)
            journal.pop_front();
    }

    // A press the desktop delivers to the surface at a window point (frame included).
    void PresseSurface(TPointFenetre p) const {
        CliqueEn(CadreGeneral->Surface, QPointF(p.X - BordX, p.Y - BordY));
    }

    void Clique(TPixigne *b, const char *nom) {
        Note(nom);
        CliqueAuMilieu(b);
    }

    // A key of the game's, where the keyboard's focus is.
    void Tape() {
        struct Cle {
            int cle;
            Qt::KeyboardModifiers mods;
            const char *nom;
        };
        static const Cle cles[] = {
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Maj+Tab"},
            {Qt::Key_Space, Qt::NoModifier, "Espace"},
            {Qt::Key_Return, Qt::NoModifier, "Entrée"},
            {Qt::Key_R, Qt::NoModifier, "R"},
            {Qt::Key_R, Qt::ControlModifier, "Ctrl+R"},
            {Qt::Key_1, Qt::NoModifier, "1"},
            {Qt::Key_2, Qt::NoModifier, "2"},
            {Qt::Key_3, Qt::NoModifier, "3"},
            {Qt::Key_4, Qt::NoModifier, "4"},
            {Qt::Key_5, Qt::NoModifier, "5"},
            {Qt::Key_Up, Qt::NoModifier, "haut"},
            {Qt::Key_Down, Qt::NoModifier, "bas"},
            {Qt::Key_Left, Qt::NoModifier, "gauche"},
            {Qt::Key_Right, Qt::NoModifier, "droite"},
            {Qt::Key_F1, Qt::NoModifier, "F1"},
            {Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q"},
            {Qt::Key_Comma, Qt::ControlModifier, "Ctrl+,"},
        };
        const Cle &c = cles[Hasard(static_cast<int>(std::size(cles)))];
        Note(std::string("touche ") + c.nom);
        QWidget *w = CadreGeneral->focusWidget() ? CadreGeneral->focusWidget() : CadreGeneral;
        QKeyEvent appui(QEvent::KeyPress, c.cle, c.mods);
        QKeyEvent lache(QEvent::KeyRelease, c.cle, c.mods);
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &lache);
    }

    // One press of a person, wherever one can press at this instant: in the window on top.
    void Agit() {
        if (!CadreGeneral || Fermeture())
            return;
        if (QWidget *m = QApplication::activeModalWidget()) {
            if (Hasard(3) == 0)
                if (auto *d = qobject_cast<QDialog *>(m))
                    Repond(d);
            return;
        }
        if (Hasard(4) == 0) {
            Tape();
            return;
        }
        const int r = Hasard(100);
        if (r < 22) {
            Clique(CadreGeneral->PixigneOK, "gobelet");
        } else if (r < 42) {
            // Mostly on a die, sometimes anywhere on the mat.
            const int gauche = GaucheTapis(Jeu().NbJoueurs);
            TPointFenetre p{gauche + Hasard(527 - gauche), 26 + Hasard(258)};
            const std::vector<TDeSurTapis> des = DesSurTapis(Jeu());
            if (!des.empty() && Hasard(4) != 0) {
                const TDeSurTapis &de = des[static_cast<std::size_t>(Hasard(int(des.size())))];
                p = CibleDe(de.Ancre.Colonne, de.Ancre.Ligne);
                p.X += Hasard(9) - 4;
                p.Y += Hasard(9) - 4;
            }
            Note("tapis " + std::to_string(p.X) + "," + std::to_string(p.Y));
            PresseSurface(p);
        } else if (r < 52) {
            const int n = 1 + Hasard(5);
            Note("bac " + std::to_string(n));
            PresseSurface(CibleBac(n));
        } else if (r < 70) {
            const int ligne = 1 + Hasard(13);
            const int joueur = 1 + Hasard(std::max<int>(1, Jeu().NbJoueurs));
            Note("feuille " + std::to_string(ligne) + "," + std::to_string(joueur));
            PresseSurface(CibleFeuille(ligne, joueur));
        } else if (r < 78) {
            Clique(CadreGeneral->PixigneOutils, "paramètres");
        } else if (r < 83) {
            Clique(CadreGeneral->PixigneQuitter, "quitter");
        } else if (r < 88) {
            Clique(CadreGeneral->PixigneAide, "aide");
        } else if (r < 93) {
            Clique(CadreGeneral->PixigneLogo, "à propos");
        } else if (r < 96) {
            Clique(CadreGeneral->PixigneCorvane, "corvane");
        } else {
            // The button held down a while where the pointer is: the computer's glide asks its
            // question at each pass.
            souris.gauche = !souris.gauche;
            Note(souris.gauche ? "bouton tenu" : "bouton lâché");
            QWidget *w = CadreGeneral->Surface;
            const QPointF local = w->mapFromGlobal(QPointF(souris.position));
            QMouseEvent e(souris.gauche ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                          local, QPointF(souris.position), Qt::LeftButton,
                          souris.gauche ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }

    // A modal window answered as a person may: its buttons, Escape, the desktop's close.
    void Repond(QDialog *d) {
        const int r = Hasard(100);
        const auto echap = [this, d] {
            Note("Échap");
            QKeyEvent touche(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(d, &touche);
        };
        const auto ferme = [this, d] {
            Note("fermeture demandée");
            d->close();
        };
        // Now and then by keys: Tab to another control, or Enter on the focused button or the
        // default. A window still open after it is answered as ever.
        if (Hasard(5) == 0) {
            QWidget *w = d->focusWidget() ? d->focusWidget() : d;
            const bool tab = Hasard(2) == 0;
            const int cle = tab ? Qt::Key_Tab : Qt::Key_Return;
            Note(tab ? "Tab dans la fenêtre" : "Entrée dans la fenêtre");
            QPointer<QDialog> fenetre(d);
            QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier);
            QKeyEvent lache(QEvent::KeyRelease, cle, Qt::NoModifier);
            QApplication::sendEvent(w, &appui);
            QApplication::sendEvent(w, &lache);
            if (!fenetre || !fenetre->isVisible())
                return;
        }
        if (auto *p = qobject_cast<TOKBottomDlgParam *>(d)) {
            if (r < 30) {
                Clique(p->Pixigne1, "valide");
            } else if (r < 50) {
                static const char *const noms[] = {"Ann", "Bob", "YAM", "Léa", "Marc", ""};
                const int k = 1 + Hasard(3);
                const char *nom = noms[Hasard(6)];
                Note(std::string("nom ") + std::to_string(k) + " = " + nom);
                p->Nom[k]->setText(QString::fromUtf8(nom));
                Clique(p->Pixigne1, "valide");
            } else if (r < 65) {
                Clique(p->Pixigne2, "annule");
            } else if (r < 77) {
                Clique(p->Pixigne3, "nouvelle partie");
            } else if (r < 90) {
                echap();
            } else {
                ferme();
            }
            return;
        }
        if (auto *q = qobject_cast<TQuitterBox *>(d)) {
            // Leaving the program is rarer than the other answers: each one ends in a restart.
            const int oui = qobject_cast<TQuitterBox1 *>(d) ? 45 : 15;
            if (r < oui)
                Clique(q->PixigneOK, "OK");
            else if (r < 70)
                Clique(q->PixigneAnnule, "annule");
            else if (r < 88)
                echap();
            else
                ferme();
            return;
        }
        TPixigne *bouton = nullptr;
        if (auto *message = qobject_cast<TInfobox *>(d))
            bouton = message->OKPixigne;
        else if (auto *aide = qobject_cast<TOKBottomDlgAide *>(d))
            bouton = aide->PixigneQuitter;
        else if (auto *apropos = qobject_cast<TOKBottomDlgLogo *>(d))
            bouton = apropos->Pixigne2;
        else if (auto *palmares = qobject_cast<TPalmares *>(d))
            bouton = palmares->Pixigne1;
        if (bouton && r < 60)
            Clique(bouton, "OK");
        else if (r < 80)
            echap();
        else
            ferme();
    }

    // What the event loop brings inside a wait: the tick whose interval is up, a press.
    void PendantUneAttente(double ms) {
        if (!CadreGeneral || Fermeture())
            return;
        depuisTop += ms;
        if (depuisTop >= 50 && CadreGeneral->Timer1->Bat()) {
            depuisTop = 0;
            CadreGeneral->Timer1->Top();
        }
        // About one press every second and a half of the game's time.
        if (std::uniform_real_distribution<double>(0, 1)(aleas) < ms / 1500)
            Agit();
        // The second before the hall of fame, where a quit would save a game the hall of fame
        // never showed: the buttons that wait for it are pressed there often.
        else if (Jeu().PalmaresEnCours && !QApplication::activeModalWidget() && Hasard(2) == 0)
            Hasard(2) == 0 ? Clique(CadreGeneral->PixigneQuitter, "quitter avant le palmarès")
                           : Clique(CadreGeneral->PixigneOutils, "paramètres avant le palmarès");
    }

    // The game as the last event left it, or what is wrong with it.
    std::string Incoherence() const {
        std::ostringstream o;
        const TEtatJeu &e = Jeu();
        o << IncoherenceEtat(e);
        if (e.JeuAuto || e.JetEnCours || e.LancerEnCours || e.DesEnMouvement || e.PalmaresEnCours)
            o << "un drapeau de tour ou de lancer est resté levé; ";
        const TMinuterie &m = *CadreGeneral->Timer1;
        if (!m.Enabled())
            o << "le coeur est arrêté sans gestionnaire en cours; ";
        else if (m.Endormie() && (souris.AppuisEnAttente() || souris.gauche || TourOrdinateurDu(e)))
            o << "le coeur dort alors qu'un clic ou un tour l'attend (" << souris.AppuisEnAttente()
              << souris.gauche << TourOrdinateurDu(e) << "); ";
        o << ImageIncoherente() << Relecture();
        return o.str();
    }

    // The mat shows exactly the dice lying on it: green everywhere else.
    std::string ImageIncoherente() const {
        const QImage &image = CadreGeneral->Surface->Canvas().Image();
        const QRgb vert = qRgb(0, 171, 0);
        const int gauche = GaucheTapis(Jeu().NbJoueurs);
        std::vector<QRect> des;
        for (const TDeSurTapis &de : DesSurTapis(Jeu()))
            des.emplace_back(XDe(de.Ancre.Colonne), YDe(de.Ancre.Ligne), 45, 41);
        for (const QRect &r : des) {
            bool dessine = false;
            for (int y = r.top(); y <= r.bottom() && !dessine; ++y)
                for (int x = r.left(); x <= r.right() && !dessine; ++x)
                    dessine = image.pixel(x, y) != vert;
            if (!dessine)
                return "un dé du tapis n'est pas dessiné; ";
        }
        for (int y = 2; y < 259; ++y)
            for (int x = gauche; x < DroiteTapis; ++x) {
                if (image.pixel(x, y) == vert)
                    continue;
                if (std::none_of(des.begin(), des.end(),
                                 [x, y](const QRect &r) { return r.contains(x, y); }))
                    return "le tapis montre un dé à " + std::to_string(x) + "," +
                           std::to_string(y) + " où la grille n'en a pas; ";
            }
        return {};
    }

    // A save written now reads back as the same game, as the next start reads it.
    std::string Relecture() const {
        const std::string octets = ContenuEtat(Jeu(), false);
        if (EtatAbime(octets))
            return "la sauvegarde serait prise pour un fichier abîmé; ";
        if (ContenuEtat(EtatRelu(octets), false) != octets)
            return "la partie relue n'est pas celle qui a été enregistrée; ";
        return {};
    }

    void Demarre() {
        ASSERT_TRUE(CreeFenetres());
        CadreGeneral->show();
        TraiteMessages();
    }

    // Plays `evenements` presses from this seed on the game the play folder holds.
    void Joue(unsigned graine, int evenements, const std::string &fichier) {
        aleas.seed(graine);
        des.moteur.seed(graine);
        journal.clear();
        if (!fichier.empty())
            std::ofstream(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM",
                          std::ios::binary)
                << fichier;
        ASSERT_NO_FATAL_FAILURE(Demarre());
        const auto trace = [&] {
            std::string t = "graine " + std::to_string(graine) + ", événement " +
                            std::to_string(evenement) + "; les derniers gestes :\n";
            for (const auto &l : journal)
                t += "  " + l + "\n";
            return t;
        };
        for (evenement = 0; evenement < evenements; ++evenement) {
            progres.fetch_add(1);
            bool recu = false;
            const long pasAvant = horloge.Pas();
            long pasRecu = -1;
            QTimer::singleShot(0, CadreGeneral, [&] {
                recu = true;
                pasRecu = horloge.Pas();
            });
            Agit();
            if (!Fermeture() && CadreGeneral->Timer1->Bat()) {
                depuisTop = 0;
                CadreGeneral->Timer1->Top();
            }
            TraiteMessages();
            if (Fermeture()) {
                // The quit box's OK: the game starts again from what it saved.
                Note("redémarrage");
                DetruitFenetres();
                AnnuleFermeture();
                ASSERT_NO_FATAL_FAILURE(Demarre()) << trace();
                continue;
            }
            ASSERT_TRUE(recu) << "la boucle n'a pas traité un message posté\n" << trace();
            ASSERT_LE(pasRecu - pasAvant, 50)
                << "un message posté a attendu " << pasRecu - pasAvant << " pas d'horloge\n"
                << trace();
            const std::string faute = Incoherence();
            ASSERT_EQ(faute, "") << trace();
        }
    }

    HorlogeSinge horloge;
    std::mt19937 aleas;
    // The dice and the computer's thresholds, drawn from the seed too, so that a seed replays.
    struct HasardGraine final : IHasard {
        std::mt19937 moteur;
        int Tirage(int n) override {
            return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(moteur);
        }
        void Reinitialise() override {}
    } des;
    std::deque<std::string> journal;
    int evenement = 0;
    double depuisTop = 0;

  public:
    // Seen by the watchdog: a loop that spins without handling messages stops moving it.
    static inline std::atomic<long> progres{0};
};

// A spin inside a handler never comes back to the test: this ends the program instead of
// letting it hang, and says where.
class Chien {
  public:
    explicit Chien(const std::function<std::string()> &ou) : ou_(ou) {
        fil_ = std::thread([this] {
            long vu = Entrelacs::progres.load();
            int immobile = 0;
            while (!fini_.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const long maintenant = Entrelacs::progres.load();
                immobile = maintenant == vu ? immobile + 1 : 0;
                vu = maintenant;
                if (immobile >= 300) { // a minute on one press
                    std::fprintf(stderr, "La boucle tourne sans rendre la main : %s\n",
                                 ou_().c_str());
                    std::fflush(stderr);
                    std::_Exit(1);
                }
            }
        });
    }
    ~Chien() {
        fini_ = true;
        fil_.join();
    }

  private:
    std::function<std::string()> ou_;
    std::atomic<bool> fini_{false};
    std::thread fil_;
};

struct Partie {
    const char *nom;
    const char *roster; // nullptr: an empty play folder, the demonstration
};

const Partie Parties[] = {
    {"démonstration", nullptr},
    {"deux personnes", "Ann,Bob, "},
    {"mélange", "YAM,Ann,Bob, "},
};

} // namespace

TEST_F(Entrelacs, DesAppuisAuHasardLaissentLaPartieEntiere) {
    // Each seed is printed with the presses before a fault, so that a failure replays.
    std::vector<unsigned> graines{1, 2, 3};
    if (const char *imposee = std::getenv("IVOLANE_GRAINE"))
        graines = {unsigned(std::atoi(imposee))};
    for (const Partie &p : Parties)
        for (const unsigned g : graines) {
            const std::string ou = std::string(p.nom) + ", graine " + std::to_string(g);
            SCOPED_TRACE(ou);
            const Chien chien([&ou] { return ou; });
            Joue(g, 700, p.roster ? FichierDe(p.roster) : std::string());
            DetruitFenetres();
            AnnuleFermeture();
            std::filesystem::remove(std::filesystem::path(dossier.path().toStdString()) /
                                    "ETAT.YAM");
            if (HasFatalFailure())
                return;
        }
}

// The help opened and closed during the computer's pause, then a press on a free cell: no tick
// runs inside the turn to score it behind the computer's back, and the turn goes on.
TEST_F(Entrelacs, UneFenetreDansLaPauseDeLOrdinateurNeLaissePasEntrerUnTop) {
    qApp->removeEventFilter(&repondeur);
    FermeurAutomatique fermeur;
    qApp->installEventFilter(&fermeur);
    std::ofstream(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM",
                  std::ios::binary)
        << FichierDe("YAM,Ann, ");
    ASSERT_NO_FATAL_FAILURE(Demarre());
    int pauses = 0;
    horloge.pendant = [&](double ms) {
        if (!CadreGeneral)
            return;
        if (ms == 2000 && ++pauses == 1) {
            QTimer::singleShot(
                0, [this] { CadreGeneral->OKBottomDlgAide()->PixigneQuitter->OnClick(); });
            CliqueAuMilieu(CadreGeneral->PixigneAide);
            PresseSurface(CibleFeuille(LigneChance, 2));
        }
        // The heartbeat, as the event loop would give it while the turn waits.
        depuisTop += ms;
        if (depuisTop >= 50 && CadreGeneral->Timer1->Bat()) {
            depuisTop = 0;
            CadreGeneral->Timer1->Top();
        }
    };
    // The press is for the take-over question at the next glide: the person says no.
    struct Non : QObject {
        bool eventFilter(QObject *o, QEvent *e) override {
            if (auto *boite = qobject_cast<TQuitterBox1 *>(o); boite && e->type() == QEvent::Show)
                QTimer::singleShot(0, boite, [boite] { boite->echap(); });
            return false;
        }
    } non;
    qApp->installEventFilter(&non);
    const Chien chien([] { return std::string("YAM,Ann"); });
    for (int top = 0; top < 200 && Jeu().JoueurCourant == 1; ++top) {
        progres.fetch_add(1);
        CadreGeneral->Timer1->Top();
    }
    qApp->removeEventFilter(&non);
    qApp->removeEventFilter(&fermeur);
    EXPECT_GE(pauses, 1);
    EXPECT_EQ(Jeu().Joueurs[1], "YAM");
    // The computer scored its own turn and handed it to Ann; her Chance is still free.
    EXPECT_EQ(Jeu().JoueurCourant, 2);
    EXPECT_EQ(Jeu().Scores[LigneChance][2], CaseVide);
    EXPECT_FALSE(Jeu().JeuAuto);
    EXPECT_EQ(Incoherence(), "");
}

// The parameters and quit buttons pressed while the dice roll open their windows once the
// throw is counted, and not before; the help opens at once.
TEST_F(Entrelacs, ParametresEtQuitterAttendentLaFinDuLancer) {
    qApp->removeEventFilter(&repondeur);
    std::ofstream(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM",
                  std::ios::binary)
        << FichierDe("Ann,Bob, ");
    ASSERT_NO_FATAL_FAILURE(Demarre());
    struct Cas {
        const char *nom;
        TPixigne *bouton;
        bool attend;
    } cas[] = {
        {"paramètres", CadreGeneral->PixigneOutils, true},
        {"quitter", CadreGeneral->PixigneQuitter, true},
        {"aide", CadreGeneral->PixigneAide, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        bool presse = false;
        int ouvertures = 0;
        bool pendantLeLancer = false;
        std::uint8_t lancerALOuverture = 0;
        // Whatever opens is closed by its harmless answer, once what it saw is noted.
        struct Note : QObject {
            std::function<void(QDialog *)> vu;
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() == QEvent::Show)
                    if (auto *d = qobject_cast<QDialog *>(o); d && d->isModal())
                        vu(d);
                return false;
            }
        } note;
        note.vu = [&](QDialog *d) {
            ++ouvertures;
            pendantLeLancer = Jeu().JetEnCours || Jeu().DesEnMouvement;
            lancerALOuverture = Jeu().NumLancer;
            QPointer<QDialog> p(d);
            QTimer::singleShot(0, [p] {
                if (p && p->isVisible())
                    p->close();
            });
        };
        qApp->installEventFilter(&note);
        horloge.pendant = [&](double) {
            if (!presse && Jeu().DesEnMouvement) {
                presse = true;
                CliqueAuMilieu(c.bouton);
                EXPECT_EQ(ouvertures, c.attend ? 0 : 1);
            }
        };
        const std::uint8_t avant = Jeu().NumLancer == 5 ? 1 : Jeu().NumLancer;
        CliqueAuMilieu(CadreGeneral->PixigneOK);
        qApp->removeEventFilter(&note);
        horloge.pendant = nullptr;
        EXPECT_TRUE(presse);
        EXPECT_EQ(ouvertures, 1);
        EXPECT_EQ(pendantLeLancer, !c.attend);
        if (c.attend) {
            EXPECT_EQ(lancerALOuverture, avant + 1) << "the throw was counted first";
        }
        EXPECT_EQ(Incoherence(), "");
    }
}
