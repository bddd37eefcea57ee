// ivolane-peintre: paints every picture of the game and writes the PNG files.
#include "Peintre.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace peintre {

QImage ToileVide(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with uninitialised pixels, so without this fill the parts a
    // picture leaves unpainted would hold garbage instead of transparency.
    image.fill(Qt::transparent);
    return image;
}

void Lisser(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont Police(int pixels, bool gras, bool lisse) {
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(pixels);
    police.setBold(gras);
    police.setHintingPreference(QFont::PreferFullHinting);
    police.setStyleStrategy(lisse ? QFont::PreferAntialias : QFont::NoAntialias);
    return police;
}

// Up to 1, f scales each channel towards black; above 1 it moves the channel towards white, which
// it reaches at 2. A channel of 100 gives 50 for f = 0.5, and 100 + 155 × 0.5 = 177.5, rounded to
// 178, for f = 1.5. Alpha is kept, and the clamp covers factors outside 0 to 2.
QColor Nuance(const QColor &c, double f) {
    auto canal = [f](int v) {
        const double r = f <= 1 ? v * f : v + (255 - v) * (f - 1);
        return std::clamp(static_cast<int>(r + 0.5), 0, 255);
    };
    return QColor(canal(c.red()), canal(c.green()), canal(c.blue()), c.alpha());
}

// Pairs each file name, without its extension, with the function that paints it. Nothing is
// painted here: main calls peindre and adds the folder and ".png".
std::vector<Tableau> TousLesTableaux() {
    std::vector<Tableau> t = {
        {"score_g", [] { return ScoreGauche(Langue::Francais); }},
        {"score_g_en", [] { return ScoreGauche(Langue::Anglais); }},
        {"score_m", ScoreMilieu},
        {"score_d", ScoreDroite},
        {"chiffres", Chiffres},
        {"des", FeuilleDes},
        {"tetes", Tetes},
        {"ovale", Ovale},
        {"Coupe", Coupe},
        {"GodetPlein", GodetPlein},
        {"ok_repos", GodetCouche},
        // The cup button pressed shows the full cup, one pixel taller to fill the button.
        {"ok_enfonce",
         [] {
             QImage image = ToileVide(60, 32);
             QPainter p(&image);
             p.drawImage(0, 1, GodetPlein());
             return image;
         }},
        {"ivolane", [] { return Icone(128); }},
    };
    for (const char *bouton : {"logo", "aide", "quitter", "outils", "corvane", "param_annule",
                               "param_nouvelle", "param_valide", "boite_ok", "boite_annule"}) {
        // The lambdas run in main, long after this loop, so they capture the name by value; a
        // reference would outlive the string. "logo" gives logo_repos and logo_enfonce.
        const QString nom = QString::fromLatin1(bouton);
        t.push_back({nom + "_repos", [nom] { return Bouton(nom); }});
        t.push_back({nom + "_enfonce", [nom] { return Enfonce(Bouton(nom)); }});
    }
    return t;
}

} // namespace peintre

namespace {

// Written without gamma, text or resolution chunks that could vary between runs.
bool Ecrire(const QImage &image, const QString &chemin) {
    // PNG stores colours that are not multiplied by alpha, while the pictures are painted
    // premultiplied.
    QImage propre = image.convertToFormat(QImage::Format_ARGB32);
    propre.setDotsPerMeterX(3780);
    propre.setDotsPerMeterY(3780);
    QImageWriter ecrivain(chemin, "png");
    ecrivain.setQuality(0); // for PNG: the strongest compression
    if (ecrivain.write(propre))
        return true;
    std::fprintf(stderr, "ivolane-peintre : impossible d'écrire %s (%s)\n", qPrintable(chemin),
                 qPrintable(ecrivain.errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv) {
    // Painting needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable must be set before it. The
    // constructor also takes the options Qt knows out of argc, and the test below counts what is
    // left.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage : ivolane-peintre <dossier>\n"
                             "  écrit <dossier>/images/*.png et <dossier>/icons/hicolor/...\n");
        return 2;
    }
    const QDir racine(QString::fromLocal8Bit(argv[1]));
    if (!racine.mkpath("images")) {
        std::fprintf(stderr, "ivolane-peintre : impossible de créer %s/images\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // Ecrire stands to the left of && so that it still runs after a failure: the other pictures
    // are written, and ok stays false for the exit code.
    for (const auto &t : peintre::TousLesTableaux())
        ok = Ecrire(t.peindre(), racine.filePath("images/" + t.nom + ".png")) && ok;
    for (int taille : {16, 32, 48, 64, 128, 256}) {
        // Both %1 take the size: 48 gives icons/hicolor/48x48/apps.
        const QString dossier = QStringLiteral("icons/hicolor/%1x%1/apps").arg(taille);
        ok = racine.mkpath(dossier) &&
             Ecrire(peintre::Icone(taille), racine.filePath(dossier + "/fr.corvane.Ivolane.png")) &&
             ok;
    }
    return ok ? 0 : 1;
}
