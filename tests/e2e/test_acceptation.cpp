// A person's whole evening with the installed game, from the demonstration to the close box.
#include "Engages.h"
#include "Etat.h"
#include "FichierParDefaut.h"
#include "Glisse.h"
#include "Regles.h"
#include "Tapis.h"
#include "Tour.h"
// Last: it brings Xlib, whose macros would break the headers above.
#include "BoutEnBout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Window coordinates (frame and caption included), as the game aims, to the client area's.

const QPoint Gobelet = Client(CibleGobelet);
const QPoint BoutonOutils(XOutils + 31, YBoutons + 18);
const QPoint BoutonQuitter = MilieuBouton(XQuitter);
// The computer's rest point, where it thinks for two seconds, as its glide from the cup ends.
const QPoint Repos(497, 241);

const QString TitreParametres = QStringLiteral("         Paramètres ");
const QString TitreMessage =
    QStringLiteral("  Ivolane 2010                                       Assistance on line :)");
const QString TitrePalmares = QStringLiteral("                           Palmarès");
const QString TitreRemplacer = QStringLiteral(" Remplacer   YAM ?");
const QString TitreQuitter = QStringLiteral("Quitter Ivolane ?");

const QColor Blanc(Qt::white), Jaune(255, 255, 0), Aqua(0, 255, 255);

// The picture `image` of a sprite sheet of frames `taille` wide, at `coin` of the view: its
// opaque pixels exactly, and `fond` where the frame is transparent when one is given.
bool MontreCadre(const QImage &vue, QPoint coin, const QImage &planche, int image, QSize taille,
                 std::optional<QColor> fond = std::nullopt) {
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            const QRgb p = planche.pixel(taille.width() * image + x, y);
            const QPoint q = coin + QPoint(x, y);
            if (!vue.valid(q))
                return false;
            const QRgb vu = vue.pixel(q) & 0xffffff;
            if (qAlpha(p) == 255 ? vu != (p & 0xffffff) : fond && vu != (fond->rgb() & 0xffffff))
                return false;
        }
    return true;
}

// A number written in three digit slots from `coin` (right-aligned, leading zeros left out) on
// the background `fond`; -1 for three bare slots, nothing when the slots show something else.
std::optional<int> LitNombre(const QImage &vue, QPoint coin, QColor fond) {
    static const QImage chiffres(QStringLiteral(IVOLANE_IMAGES "/chiffres.png"));
    int valeur = 0;
    bool vide = true;
    for (int k = 0; k < 3; ++k) {
        const QPoint place = coin + QPoint(8 * k, 0);
        bool nu = true;
        for (int y = 0; y < 13 && nu; ++y)
            for (int x = 0; x < 8 && nu; ++x)
                nu = vue.pixelColor(place + QPoint(x, y)) == fond;
        if (nu) {
            if (!vide)
                return std::nullopt; // a gap after a digit
            continue;
        }
        int trouve = -1;
        for (int d = 0; d <= 9 && trouve < 0; ++d)
            if (MontreCadre(vue, place, chiffres, d, QSize(8, 13), fond))
                trouve = d;
        if (trouve < 0)
            return std::nullopt;
        vide = false;
        valeur = 10 * valeur + trouve;
    }
    return vide ? -1 : valeur;
}

// The cell of player j (1..8) on the sheet's row at window y `yFenetre`.
std::optional<int> ValeurCase(const QImage &vue, int j, int yFenetre) {
    return LitNombre(vue, QPoint(XColonne(j) + XChiffre[0], yFenetre - BordY), Blanc);
}

// The column whose name is on yellow: the player whose turn it is; 0 when none is.
int JoueurEnJeu(const QImage &vue, int nbJoueurs) {
    int joueur = 0;
    for (int j = 1; j <= nbJoueurs; ++j)
        if (vue.pixelColor(XNom(j) + 26, YNoms + 12) == Jaune)
            joueur = joueur ? -1 : j;
    return std::max(joueur, 0);
}

// What the faces area shows of the turn of a player of face `visage`: 1, 2 or 3 for one face
// per throw left (before the first throw, the second, the third), 4 for the oval; 0 for
// anything else.
int EtatVisage(const QImage &vue, int visage) {
    static const QImage tetes(QStringLiteral(IVOLANE_IMAGES "/tetes.png"));
    if (MontreImage(vue, {VisageGauche, VisageHaut}, QStringLiteral("ovale")))
        return 4;
    int faces = 0;
    while (faces < 3 &&
           MontreCadre(vue, {XTete(faces + 1), VisageHaut}, tetes, visage, QSize(28, 26)))
        ++faces;
    return faces ? 4 - faces : 0;
}

// The five faces of a throw as the screen shows them: the dice on the mat and in the slots.
std::vector<int> Faces(const std::vector<DeVu> &tapis, const std::array<int, 5> &cases) {
    std::vector<int> f;
    for (const DeVu &d : tapis)
        f.push_back(d.Face());
    for (int face : cases)
        if (face)
            f.push_back(face);
    std::sort(f.begin(), f.end());
    return f;
}

int NbGardes(const std::array<int, 5> &cases) {
    return static_cast<int>(std::count_if(cases.begin(), cases.end(), [](int f) { return f; }));
}

class Acceptation : public BoutEnBout {
  protected:
    void SetUp() override {
        BoutEnBout::SetUp();
        if (HasFatalFailure())
            return;
        prefixe = dossier.filePath(QStringLiteral("prefixe"));
        maison = dossier.filePath(QStringLiteral("maison"));
        donnees = dossier.filePath(QStringLiteral("donnees"));
        ASSERT_TRUE(QDir().mkpath(maison));
        ASSERT_TRUE(QDir().mkpath(donnees));
        ASSERT_EQ(planche.size(), QSize(43 * 45, 41));

        QProcess installe;
        installe.setProcessChannelMode(QProcess::MergedChannels);
        installe.start(QStringLiteral(IVOLANE_CMAKE),
                       {QStringLiteral("--install"), QStringLiteral(IVOLANE_CONSTRUCTION),
                        QStringLiteral("--prefix"), prefixe});
        ASSERT_TRUE(installe.waitForFinished(300000)) << "cmake --install ne finit pas";
        const QByteArray sortie = installe.readAll();
        ASSERT_EQ(installe.exitStatus(), QProcess::NormalExit) << sortie.toStdString();
        ASSERT_EQ(installe.exitCode(), 0) << sortie.toStdString();
        ASSERT_TRUE(QFileInfo(Lanceur()).isExecutable()) << sortie.toStdString();
    }

    void TearDown() override {
        if (HasFailure() && x)
            Etape(QStringLiteral("echec"));
        BoutEnBout::TearDown();
    }

    QString Lanceur() const { return prefixe + QStringLiteral("/bin/ivolane"); }
    QString Partie() const { return donnees + QStringLiteral("/ivolane"); }
    QString Etat() const { return Partie() + QStringLiteral("/ETAT.YAM"); }

    // The installed launcher, as a person's desktop starts it: a home and a data directory of
    // their own, nothing of the game there yet.
    void LanceInstalle() {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), affichage);
        for (const char *nom : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            env.remove(QString::fromLatin1(nom));
        env.insert(QStringLiteral("HOME"), maison);
        env.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier.path());
        jeu.setProcessEnvironment(env);
        jeu.setWorkingDirectory(maison);
        jeu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        jeu.start(Lanceur(), {});
        ASSERT_TRUE(jeu.waitForStarted(10000));
        fenetre = Fenetre(QStringLiteral("Ivolane 2010"));
        ASSERT_NE(fenetre, 0u) << "pas de fenêtre « Ivolane 2010 »";
    }

    QImage Vue() { return Capture(Place(fenetre)); }

    // The whole screen into the case's directory, kept when the case fails.
    void Etape(const QString &nom) {
        Capture(QRect(0, 0, 1024, 768)).save(dossier.filePath(nom + QStringLiteral(".png")));
    }

    QPoint PointeurEcran() {
        Window racine = 0, enfant = 0;
        int rx = 0, ry = 0, cx = 0, cy = 0;
        unsigned int masque = 0;
        XQueryPointer(x, DefaultRootWindow(x), &racine, &enfant, &rx, &ry, &cx, &cy, &masque);
        return {rx, ry};
    }

    void Clic(QPoint client) { Clique(Place(fenetre).topLeft() + client); }

    // A window of that title is on screen now.
    bool Visible(const QString &titre) {
        return Commande(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), TitreExact(titre)},
                        affichage, 5000)
            .has_value();
    }

    // Polls the window's picture until `fini` holds; false after `delaiMs` (only a bound:
    // the game's pace is the machine's).
    bool Attend(const std::function<bool(const QImage &)> &fini, int delaiMs = 60000) {
        QElapsedTimer t;
        t.start();
        do {
            const QImage v = Vue();
            if (!v.isNull() && fini(v))
                return true;
            if (jeu.state() != QProcess::Running)
                return false;
            QThread::msleep(50);
        } while (t.elapsed() < delaiMs);
        return false;
    }

    // The message window shows: its picture is kept and its OK button closes it.
    void FermeMessage(const QString &nom) {
        const Window m = Fenetre(TitreMessage);
        ASSERT_NE(m, 0u);
        const QRect r = PlaceStable(m);
        Capture(r).save(dossier.filePath(nom + QStringLiteral(".png")));
        Clique(r.topLeft() + QPoint(336 + 18, 8 + 18));
        ASSERT_TRUE(Disparait(TitreMessage)) << "le message ne se ferme pas";
    }

    // Throws from the cup, and waits for the faces area to count the throw: the dice have
    // landed. `etat` is what it showed before.
    void Lancer(int visage, int etat) {
        Clic(Gobelet);
        ASSERT_TRUE(Attend([&](const QImage &v) { return EtatVisage(v, visage) == etat + 1; }))
            << "le lancer " << etat << " ne finit pas";
        const QImage v = Vue();
        ASSERT_EQ(DesSurLeTapis(v, planche).size() + NbGardes(FacesDesCases(v, planche)), 5u);
    }

    // Clicks the die `d` on the mat: it goes to its slot `n`, showing the same face.
    void Garde(const DeVu &d, int &n) {
        n = 0;
        const std::array<int, 5> avant = FacesDesCases(Vue(), planche);
        Clic(QPoint(XDe(d.c) + 22, YDe(d.r) + 20));
        std::array<int, 5> cases{};
        ASSERT_TRUE(Attend([&](const QImage &v) {
            cases = FacesDesCases(v, planche);
            return NbGardes(cases) == NbGardes(avant) + 1 &&
                   !Montre(v, XDe(d.c), YDe(d.r), planche, d.image);
        })) << "le dé cliqué en "
            << d.c << "," << d.r << " ne va pas dans sa case";
        for (std::size_t k = 0; k < 5; ++k)
            if (cases[k] != avant[k]) {
                EXPECT_EQ(cases[k], d.Face()) << "case " << k + 1;
                gardes[k] = d;
                n = static_cast<int>(k) + 1;
            }
        ASSERT_NE(n, 0);
    }

    // Clicks slot n: its die comes back, flat, to the place it left on the mat.
    void Repose(int n) {
        const DeVu d = gardes[static_cast<std::size_t>(n - 1)];
        Clic(Client(CibleBac(n)));
        ASSERT_TRUE(Attend([&](const QImage &v) {
            return FacesDesCases(v, planche)[static_cast<std::size_t>(n - 1)] == 0 &&
                   Montre(v, XDe(d.c), YDe(d.r), planche, d.Face() - 1);
        })) << "le dé de la case "
            << n << " ne revient pas sur le tapis";
    }

    // The window as it was before the quit, found again after the start: every pixel of the
    // client area but three kinds, which the start draws afresh. A die lying turned is drawn
    // flat. The dark outline is back at the top and left edges, where a new game's clearing of
    // the sheet and the mat had painted over it. And the see-through edges of the cup button
    // show a clean mat behind, where the computer's full cup had been drawn when it threw.
    bool Pareil(const QImage &avant, const QImage &apres, const std::vector<DeVu> &tapis,
                QString *ecart = nullptr) {
        static const QImage gobelet(QStringLiteral(IVOLANE_IMAGES "/ok_repos.png"));
        const QRect bouton(QPoint(XGobelet, YGobelet), gobelet.size());
        const QRgb tapisVert = qRgb(0, 171, 0), contour = qRgb(0, 128, 0);
        if (apres.size() != avant.size())
            return false;
        std::vector<QRect> tournes;
        for (const DeVu &d : tapis)
            if (d.image >= 6) {
                tournes.emplace_back(XDe(d.c), YDe(d.r), 45, 41);
                if (!Montre(apres, XDe(d.c), YDe(d.r), planche, d.Face() - 1)) {
                    if (ecart)
                        *ecart = QStringLiteral("dé tourné en %1,%2").arg(d.c).arg(d.r);
                    return false;
                }
            }
        for (int yy = 0; yy < avant.height(); ++yy)
            for (int xx = 0; xx < avant.width(); ++xx)
                if (avant.pixel(xx, yy) != apres.pixel(xx, yy) &&
                    std::none_of(tournes.begin(), tournes.end(),
                                 [&](const QRect &r) { return r.contains(xx, yy); }) &&
                    !((xx == 0 || yy == 0) && avant.pixel(xx, yy) == tapisVert &&
                      apres.pixel(xx, yy) == contour) &&
                    !(bouton.contains(xx, yy) &&
                      qAlpha(gobelet.pixel(QPoint(xx, yy) - bouton.topLeft())) < 255)) {
                    if (ecart)
                        *ecart = QStringLiteral("pixel %1,%2").arg(xx).arg(yy);
                    return false;
                }
        return true;
    }

    // The parameters dialog's picture (names and options), closed again by its cancel button.
    QImage Parametres(const QImage *attendue = nullptr) {
        Clic(BoutonOutils);
        const Window d = Fenetre(TitreParametres);
        EXPECT_NE(d, 0u) << "le dialogue des paramètres ne vient pas";
        if (!d)
            return {};
        const QRect r = PlaceStable(d);
        // Painted: aqua, the first name's field white at its right end, and still. The text
        // cursor blinks in that field: the picture expected comes back within a blink.
        QImage vue = Capture(r), avant;
        for (int essai = 0; essai < 100; ++essai) {
            const bool peint =
                vue.pixelColor(2, 2) == Aqua && vue.pixelColor(128, 42) == Blanc && vue == avant;
            if (attendue ? vue.copy(0, 0, 146, 291) == *attendue : peint)
                break;
            QThread::msleep(50);
            avant = vue;
            vue = Capture(r);
        }
        Clique(r.topLeft() + QPoint(8 + 18, 248 + 18));
        EXPECT_TRUE(Disparait(TitreParametres)) << "Annuler ne ferme pas le dialogue";
        // The options and names only: below the buttons the dialog may tell why no sound is
        // heard, which the game learns again at its first sound after a start.
        return vue.copy(0, 0, 146, 291);
    }

    QString prefixe, maison, donnees;
    Window fenetre = 0;
    const QImage planche{QStringLiteral(IVOLANE_IMAGES "/des.png")};
    std::array<DeVu, 5> gardes{}; // the dice set aside, by slot, as they lay on the mat
};

} // namespace

// The installed game from an empty data directory: the demonstration plays; the person takes
// the computer's column with the cup, names two players, plays their whole game with the cup,
// the dice, the slots and the sheet, and meets the hall of fame. Halfway the quit button saves
// and the next start shows the same window and options; at the end the close box writes
// nothing.
TEST_F(Acceptation, DeLaDemonstrationAuPalmaresAvecUnRetourEnCoursDePartie) {
    // 1. The demonstration starts by itself: YAM against TOP, throwing with the real pointer.
    ASSERT_NO_FATAL_FAILURE(LanceInstalle());
    for (const char *nom : {"corvane.exe", "ivolane.wav", "ivolane.mid"}) {
        const QString copie = Partie() + QLatin1Char('/') + QLatin1String(nom);
        EXPECT_TRUE(QFileInfo(copie).isFile()) << nom << " n'est pas dans le dossier de jeu";
    }
    EXPECT_EQ(Lit(Partie() + QStringLiteral("/ivolane.wav")),
              Lit(prefixe + QStringLiteral("/share/ivolane/ivolane.wav")));
    EXPECT_EQ(Lit(Etat()), QByteArray(FichierParDefaut));
    const QImage depart = BoutEnBout::Vue(fenetre);
    const QRect nomYam(XNom(1), YNoms, 26, 13);

    // 2. While it thinks at its rest point, after its first throw, the cup takes its column.
    QElapsedTimer t;
    t.start();
    while (PointeurEcran() - Place(fenetre).topLeft() != Repos && t.elapsed() < 120000 &&
           jeu.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(PointeurEcran() - Place(fenetre).topLeft(), Repos)
        << "l'ordinateur ne vient pas réfléchir au point de repos";
    Clic(Gobelet);
    Etape(QStringLiteral("1-demonstration"));
    EXPECT_EQ(DesSurLeTapis(Vue(), planche).size(), 5u) << "l'ordinateur n'a pas lancé";
    // A press that met the computer gliding asks first: OK takes the column all the same.
    for (int essai = 0; essai < 30; ++essai) {
        if (Visible(TitreRemplacer)) {
            const Window b = Fenetre(TitreRemplacer);
            ASSERT_NE(b, 0u);
            Clique(PlaceStable(b).topLeft() + QPoint(10 + 18, 8 + 18));
            ASSERT_TRUE(Disparait(TitreRemplacer));
            break;
        }
        QThread::msleep(100);
    }
    // The person throws in the computer's place: the pointer stays where the person put it.
    const int visageXXX = ChoixVisage("XXX");
    QImage v = Vue();
    const int avantLancer = EtatVisage(v, ChoixVisage("YAM"));
    Clic(Gobelet);
    const QPoint pose = PointeurEcran();
    bool bouge = false;
    ASSERT_TRUE(Attend([&](const QImage &vu) {
        bouge = bouge || PointeurEcran() != pose;
        const int e = EtatVisage(vu, visageXXX);
        return e > 1 && e != avantLancer;
    })) << "le gobelet ne lance pas pour la personne";
    EXPECT_FALSE(bouge) << "l'ordinateur déplace encore le pointeur";
    v = Vue();
    EXPECT_NE(v.copy(nomYam), depart.copy(nomYam)) << "la colonne ne s'appelle plus YAM";
    Etape(QStringLiteral("2-colonne-reprise"));

    // 3. Two names in the parameters dialog, music and sounds off: a new game for the two.
    Clic(BoutonOutils);
    const Window dialogue = Fenetre(TitreParametres);
    ASSERT_NE(dialogue, 0u) << "le dialogue des paramètres ne vient pas";
    const QPoint coin = PlaceStable(dialogue).topLeft();
    ASSERT_NO_FATAL_FAILURE(
        TapeDeuxNoms(dialogue, coin, QStringLiteral("Léa"), QStringLiteral("Marc")));
    const QImage avecOptions = Capture(Place(dialogue));
    Clique(coin + QPoint(8 + 6, 224 + 8));  // Musique
    Clique(coin + QPoint(88 + 6, 224 + 8)); // Sons
    const QRect musique(8, 224, 17, 17), sons(88, 224, 17, 17);
    ASSERT_TRUE(Attend([&](const QImage &) {
        const QImage d = Capture(Place(dialogue));
        return d.copy(musique) != avecOptions.copy(musique) &&
               d.copy(sons) != avecOptions.copy(sons);
    })) << "les cases à cocher ne changent pas";
    Etape(QStringLiteral("3-parametres"));
    Clique(coin + QPoint(104 + 18, 248 + 18));
    ASSERT_TRUE(Disparait(TitreParametres)) << "le bouton Valider ne ferme pas le dialogue";

    const std::array<int, 3> visages{0,
                                     ChoixVisage("L\xe9"
                                                 "a"),
                                     ChoixVisage("Marc")};
    ASSERT_TRUE(Attend([&](const QImage &vu) {
        if (JoueurEnJeu(vu, 2) != 1 || EtatVisage(vu, visages[1]) != 1)
            return false;
        for (int j = 1; j <= 2; ++j)
            for (int ligne = 1; ligne <= 13; ++ligne)
                if (ValeurCase(vu, j, LignesY[static_cast<std::size_t>(ligne)]) != -1)
                    return false;
        return true;
    })) << "pas de nouvelle partie pour Léa et Marc";
    Etape(QStringLiteral("4-nouvelle-partie"));

    // 4. The whole game, turn by turn as the screen tells: whose turn, which cells are free.
    std::array<int, 3> remplies{}; // rows filled, per player
    std::array<int, 3> sommeHaut{}, sommeBas{};
    int tour = 0;
    bool revenu = false;
    bool palmares = false;
    while (!palmares && tour < 40) {
        SCOPED_TRACE("tour " + std::to_string(tour));
        v = Vue();
        const int j = JoueurEnJeu(v, 2);
        ASSERT_TRUE(j == 1 || j == 2) << "pas de joueur en jeu";
        EXPECT_EQ(j, tour % 2 + 1);
        const int visage = visages[static_cast<std::size_t>(j)];
        ASSERT_EQ(EtatVisage(v, visage), 1);
        ASSERT_NO_FATAL_FAILURE(Lancer(visage, 1));
        int etat = 2; // the faces area after the first throw
        if (tour % 3 == 0) {
            // Two dice aside, one of them put back, then the cup again.
            v = Vue();
            const std::vector<DeVu> des = DesSurLeTapis(v, planche);
            ASSERT_EQ(des.size(), 5u);
            int remise = 0, gardee = 0;
            ASSERT_NO_FATAL_FAILURE(Garde(des[0], remise));
            ASSERT_NO_FATAL_FAILURE(Garde(des[1], gardee));
            if (tour == 15) {
                // 5. The quit button in the middle of the turn, and a new start.
                const QImage options = Parametres();
                const QImage avant = Vue();
                const std::vector<DeVu> tapis = DesSurLeTapis(avant, planche);
                const std::array<int, 5> bac = FacesDesCases(avant, planche);
                avant.save(dossier.filePath(QStringLiteral("5-avant-de-quitter.png")));
                Clic(BoutonQuitter);
                const Window boite = Fenetre(TitreQuitter);
                ASSERT_NE(boite, 0u) << "pas de boîte « Quitter Ivolane ? »";
                Etape(QStringLiteral("5-quitter"));
                Clique(PlaceStable(boite).topLeft() + QPoint(10 + 18, 8 + 18));
                ASSERT_EQ(Fin(), 0);
                const QByteArray ecrit = Lit(Etat());
                const auto date = std::filesystem::last_write_time(Etat().toStdString());
                const QList<QByteArray> lignes = ecrit.split('\n');
                ASSERT_EQ(lignes.size(), 22);
                EXPECT_EQ(lignes[8], QByteArray("L\xe9"
                                                "a,Marc, \r"));
                const QByteArray fin = lignes[20].trimmed();
                ASSERT_EQ(fin.size(), 18);
                for (std::size_t n = 0; n < 5; ++n) {
                    EXPECT_EQ(fin[static_cast<int>(5 + n)], bac[n] ? '1' : '0') << n;
                    if (bac[n]) {
                        EXPECT_EQ(fin[static_cast<int>(n)] - '0', bac[n]) << n;
                    }
                }
                // Sounds and music off, round 8, Marc's second throw to come, three dice in play.
                EXPECT_EQ(fin.mid(10, 7), QByteArray("0008223"));

                ASSERT_NO_FATAL_FAILURE(LanceInstalle());
                QImage apres;
                QString ecart;
                const bool pareil = Attend(
                    [&](const QImage &vu) {
                        apres = vu;
                        return Pareil(avant, vu, tapis, &ecart);
                    },
                    20000);
                Etape(QStringLiteral("5-au-demarrage-suivant"));
                apres.save(dossier.filePath(QStringLiteral("5-apres-le-demarrage.png")));
                EXPECT_TRUE(pareil) << "la fenêtre n'est plus la même : " << ecart.toStdString();
                EXPECT_EQ(Lit(Etat()), ecrit);
                EXPECT_EQ(Parametres(&options), options) << "les options ont changé";
                EXPECT_EQ(Lit(Etat()), ecrit);
                EXPECT_EQ(std::filesystem::last_write_time(Etat().toStdString()), date);
                revenu = true;
            }
            ASSERT_NO_FATAL_FAILURE(Repose(remise));
            const std::array<int, 5> gardees = FacesDesCases(Vue(), planche);
            ASSERT_EQ(NbGardes(gardees), 1);
            EXPECT_EQ(gardees[static_cast<std::size_t>(gardee - 1)], des[1].Face());
            ASSERT_NO_FATAL_FAILURE(Lancer(visage, etat++));
            EXPECT_EQ(FacesDesCases(Vue(), planche), gardees) << "le dé gardé a bougé";
            if (tour % 6 == 0) {
                ASSERT_NO_FATAL_FAILURE(Lancer(visage, etat++));
            }
        }

        // The first free row of the player's column, as the sheet shows it.
        v = Vue();
        const std::vector<int> faces = Faces(DesSurLeTapis(v, planche), FacesDesCases(v, planche));
        ASSERT_EQ(faces.size(), 5u);
        int ligne = 1;
        while (ligne <= 13 && ValeurCase(v, j, LignesY[static_cast<std::size_t>(ligne)]) != -1)
            ++ligne;
        ASSERT_LE(ligne, 13);
        EXPECT_EQ(ligne, remplies[static_cast<std::size_t>(j)] + 1);
        TEtatJeu des;
        for (std::size_t i = 1; i <= 5; ++i)
            des.Des[i].Valeur = faces[i - 1];
        const int attendu = ValeurLigne(des, ligne);
        const int y = LignesY[static_cast<std::size_t>(ligne)];
        Clic(Client(CibleFeuille(ligne, j)));
        // The turn passes, or the last one brings the hall of fame; any message is closed.
        bool fini = false;
        for (int essai = 0; !fini && essai < 4; ++essai) {
            fini = Attend([&](const QImage &vu) {
                if (Visible(TitreMessage) || Visible(TitrePalmares))
                    return true;
                return ValeurCase(vu, j, y) == attendu && JoueurEnJeu(vu, 2) == 3 - j &&
                       EtatVisage(vu, visages[static_cast<std::size_t>(3 - j)]) == 1;
            });
            if (fini && Visible(TitreMessage)) {
                ADD_FAILURE() << "un message au clic sur la ligne " << ligne;
                ASSERT_NO_FATAL_FAILURE(FermeMessage(QStringLiteral("message")));
                fini = false;
            }
        }
        ASSERT_TRUE(fini) << "la ligne " << ligne << " du joueur " << j << " ne se marque pas";
        ++remplies[static_cast<std::size_t>(j)];
        (ligne <= 6 ? sommeHaut : sommeBas)[static_cast<std::size_t>(j)] += attendu;
        palmares = Visible(TitrePalmares);
        if (!palmares) {
            v = Vue();
            EXPECT_EQ(ValeurCase(v, j, y), attendu) << "ligne " << ligne;
            EXPECT_EQ(NbGardes(FacesDesCases(v, planche)), 0);
            EXPECT_EQ(DesSurLeTapis(v, planche).size(), 5u) << "les dés ne sont pas rangés";
        }
        ++tour;
    }
    ASSERT_TRUE(palmares) << "pas de palmarès";
    EXPECT_TRUE(revenu);
    EXPECT_EQ(tour, 26);
    EXPECT_EQ(remplies, (std::array<int, 3>{0, 13, 13}));

    // The hall of fame ranks the two totals of the sheet.
    const Window fame = Fenetre(TitrePalmares);
    ASSERT_NE(fame, 0u);
    const QRect placePalmares = PlaceStable(fame);
    const QImage vuePalmares = Capture(placePalmares);
    Etape(QStringLiteral("4-palmares"));
    std::array<int, 3> totaux{};
    for (std::size_t j = 1; j <= 2; ++j)
        totaux[j] = sommeHaut[j] + (sommeHaut[j] > SeuilBonus ? BonusHaut : 0) + sommeBas[j];
    const bool marcDevant = totaux[2] > totaux[1];
    EXPECT_EQ(LitNombre(vuePalmares, {233, 60}, Aqua), totaux[marcDevant ? 2 : 1]);
    EXPECT_EQ(LitNombre(vuePalmares, {233, 80}, Aqua), totaux[marcDevant ? 1 : 2]);
    Clique(placePalmares.topLeft() + QPoint(120 + 18, 235 + 18));
    ASSERT_TRUE(Disparait(TitrePalmares)) << "le bouton OK ne ferme pas le palmarès";
    v = Vue();
    for (std::size_t j = 1; j <= 2; ++j)
        EXPECT_EQ(ValeurCase(v, static_cast<int>(j), YScore), totaux[j]) << j;
    Etape(QStringLiteral("6-fin-de-partie"));

    // 6. The close box ends the program without writing.
    const QByteArray ecrit = Lit(Etat());
    const auto date = std::filesystem::last_write_time(Etat().toStdString());
    FermeParLaCase(fenetre);
    EXPECT_EQ(Fin(), 0);
    EXPECT_EQ(Lit(Etat()), ecrit);
    EXPECT_EQ(std::filesystem::last_write_time(Etat().toStdString()), date);
}
