// Checks the compiled-in pictures: names and sizes, frames, masks, the sheet's cells, and
// that the painter gives the same pictures again.
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

struct TailleAttendue {
    const char *nom;
    int largeur;
    int hauteur;
};

// The names and sizes the windows are written against.
constexpr TailleAttendue Tailles[] = {
    {"score_g", 74, 286},
    {"score_g_en", 74, 286},
    {"score_m", 29, 286},
    {"score_d", 8, 286},
    {"GodetPlein", 60, 31},
    {"ovale", 54, 27},
    {"logo_repos", 98, 36},
    {"logo_enfonce", 98, 36},
    {"aide_repos", 36, 36},
    {"aide_enfonce", 36, 36},
    {"quitter_repos", 36, 36},
    {"quitter_enfonce", 36, 36},
    {"outils_repos", 63, 36},
    {"outils_enfonce", 63, 36},
    {"corvane_repos", 98, 36},
    {"corvane_enfonce", 98, 36},
    {"ok_repos", 60, 32},
    {"ok_enfonce", 60, 32},
    {"param_annule_repos", 36, 36},
    {"param_annule_enfonce", 36, 36},
    {"param_nouvelle_repos", 36, 36},
    {"param_nouvelle_enfonce", 36, 36},
    {"param_valide_repos", 36, 36},
    {"param_valide_enfonce", 36, 36},
    {"boite_ok_repos", 36, 36},
    {"boite_ok_enfonce", 36, 36},
    {"boite_annule_repos", 36, 36},
    {"boite_annule_enfonce", 36, 36},
    {"des", 43 * 45, 41},
    {"chiffres", 10 * 8, 13},
    {"tetes", 11 * 28, 26},
    {"Coupe", 33, 32},
    {"ivolane", 128, 128},
};

QImage Ressource(const QString &nom) {
    return QImage(QStringLiteral(":/images/%1.png").arg(nom))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage Cadre(const QImage &feuille, int k, int largeur) {
    return feuille.copy(k * largeur, 0, largeur, feuille.height());
}

bool ToutTransparent(const QImage &image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

int Opaques(const QImage &image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 255;
    return n;
}

// Dark spots on a die's face, counted as groups of touching dark pixels.
int Points(const QImage &de) {
    const int l = de.width(), h = de.height();
    std::vector<int> vu(l * h, 0);
    auto sombre = [&](int x, int y) {
        const QRgb c = de.pixel(x, y);
        return qAlpha(c) == 255 && qGray(c) < 64;
    };
    // The die's outline is dark too: only the inside of the face is searched.
    int gauche = l, droite = 0, haut = h, bas = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            if (qAlpha(de.pixel(x, y)) == 255) {
                gauche = std::min(gauche, x), droite = std::max(droite, x);
                haut = std::min(haut, y), bas = std::max(bas, y);
            }
    int groupes = 0;
    for (int y = haut + 4; y <= bas - 6; ++y)
        for (int x = gauche + 4; x <= droite - 6; ++x) {
            if (vu[y * l + x] || !sombre(x, y))
                continue;
            ++groupes;
            std::vector<std::pair<int, int>> pile{{x, y}};
            vu[y * l + x] = 1;
            while (!pile.empty()) {
                auto [px, py] = pile.back();
                pile.pop_back();
                for (auto [dx, dy] : {std::pair{1, 0},
                                      {-1, 0},
                                      {0, 1},
                                      {0, -1},
                                      {1, 1},
                                      {-1, -1},
                                      {1, -1},
                                      {-1, 1}}) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= l || ny >= h || vu[ny * l + nx] ||
                        !sombre(nx, ny))
                        continue;
                    vu[ny * l + nx] = 1;
                    pile.push_back({nx, ny});
                }
            }
        }
    return groupes;
}

TEST(Images, ChaqueImageSeChargeASaTaille) {
    for (const auto &t : Tailles) {
        SCOPED_TRACE(t.nom);
        const QImage image = Ressource(QString::fromLatin1(t.nom));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), t.largeur);
        EXPECT_EQ(image.height(), t.hauteur);
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

TEST(Images, LesDesMontrentLeurFaceDansChaquePose) {
    const QImage des = Ressource("des");
    std::vector<QImage> cadres;
    for (int k = 0; k < 43; ++k)
        cadres.push_back(Cadre(des, k, 45));
    EXPECT_TRUE(ToutTransparent(cadres[42]));
    for (int k = 0; k < 42; ++k) {
        SCOPED_TRACE(k);
        const QImage &c = cadres[k];
        // The mat shows round the die: the border of the frame is transparent.
        EXPECT_TRUE(ToutTransparent(c.copy(0, 0, 45, 1)));
        EXPECT_TRUE(ToutTransparent(c.copy(0, 0, 1, 41)));
        EXPECT_TRUE(ToutTransparent(c.copy(44, 0, 1, 41)));
        EXPECT_EQ(qAlpha(c.pixel(22, 20)), 255);
        EXPECT_GT(Opaques(c), 500);
        for (int j = 0; j < k; ++j)
            EXPECT_NE(c, cadres[j]) << "frame " << j;
    }
    // Flat and turned, only the thrown face is seen: its pips can be counted.
    for (int pose = 1; pose <= 2; ++pose)
        for (int face = 1; face <= 6; ++face)
            EXPECT_EQ(Points(cadres[(pose - 1) * 6 + face - 1]), face)
                << "pose " << pose << ", face " << face;
}

TEST(Images, LesChiffresSontNetsSurFondTransparent) {
    const QImage chiffres = Ressource("chiffres");
    std::vector<QImage> glyphes;
    for (int k = 0; k < 10; ++k)
        glyphes.push_back(Cadre(chiffres, k, 8));
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const QImage &g = glyphes[k];
        // Either ink or nothing: a glyph drawn over a coloured cell leaves no fringe.
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 8; ++x) {
                const QRgb c = g.pixel(x, y);
                EXPECT_TRUE(qAlpha(c) == 0 || (qAlpha(c) == 255 && qGray(c) < 80));
            }
        // A blank column on each side keeps neighbouring digits apart.
        EXPECT_TRUE(ToutTransparent(g.copy(0, 0, 1, 13)));
        EXPECT_TRUE(ToutTransparent(g.copy(7, 0, 1, 13)));
        EXPECT_GT(Opaques(g), 15);
        for (int j = 0; j < k; ++j)
            EXPECT_NE(g, glyphes[j]) << "glyph " << j;
    }
}

TEST(Images, LesVisagesSontDistinctsEtLeVideEstVert) {
    const QImage tetes = Ressource("tetes");
    const QImage vide = Cadre(tetes, 0, 28);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 28; ++x)
            ASSERT_EQ(vide.pixel(x, y), qRgb(0, 171, 0));
    std::vector<QImage> visages;
    for (int k = 1; k <= 10; ++k)
        visages.push_back(Cadre(tetes, k, 28));
    for (std::size_t k = 0; k < visages.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(qAlpha(visages[k].pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(visages[k].pixel(27, 0)), 0);
        EXPECT_GT(Opaques(visages[k]), 200);
        for (std::size_t j = 0; j < k; ++j)
            EXPECT_NE(visages[k], visages[j]) << "face " << j + 1;
    }
}

// The white band of each sheet line, from the window y of the line (the surface starts
// 23 pixels below the window's top and the sheet 8 pixels down the surface).
constexpr std::array<int, 18> LignesFenetre = {36,  50,  64,  78,  92,  106, 124, 142, 156,
                                               170, 184, 198, 212, 226, 244, 262, 280, 275 + 23};

bool Blanc(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

TEST(Images, LesCasesDeLaFeuilleSontALeurPlace) {
    const QImage gauche = Ressource("score_g"), milieu = Ressource("score_m"),
                 droite = Ressource("score_d");
    QSet<int> blanches;
    for (int ligne : LignesFenetre) {
        const int haut = ligne - 23 - 8;
        SCOPED_TRACE(haut);
        for (int y = haut; y < haut + 13; ++y) {
            blanches.insert(y);
            // A score is written in 28 white pixels, then comes the line of the next column.
            for (int x = 0; x < 28; ++x)
                EXPECT_TRUE(Blanc(milieu, x, y)) << x << "," << y;
            EXPECT_FALSE(Blanc(milieu, 28, y));
            EXPECT_TRUE(Blanc(gauche, 72, y));
            EXPECT_FALSE(Blanc(gauche, 73, y));
        }
    }
    for (int y = 0; y < 286; ++y) {
        if (blanches.contains(y))
            continue;
        for (int x = 0; x < 29; ++x)
            EXPECT_FALSE(Blanc(milieu, x, y)) << x << "," << y;
        EXPECT_FALSE(Blanc(gauche, 72, y)) << y;
    }
    for (int y = 0; y < 286; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_FALSE(Blanc(droite, x, y));
    EXPECT_EQ(Opaques(gauche), 74 * 286);
    EXPECT_EQ(Opaques(milieu), 29 * 286);
    EXPECT_EQ(Opaques(droite), 8 * 286);
}

// The English sheet is the French one with other names: the same cells, frame and lines, and
// every name inside its cell.
TEST(Images, LaFeuilleAnglaiseALesCasesDeLaFrancaise) {
    const QImage francaise = Ressource("score_g"), anglaise = Ressource("score_g_en");
    ASSERT_EQ(anglaise.size(), francaise.size());
    EXPECT_NE(anglaise, francaise);
    for (int y = 0; y < francaise.height(); ++y) {
        for (int x : {0, 1, 2, 3, 4, 5, 6, 71, 72, 73})
            EXPECT_EQ(anglaise.pixel(x, y), francaise.pixel(x, y)) << x << "," << y;
        // Between the cells the red of the sheet, never a letter that ran over.
        if (!Blanc(francaise, 72, y)) {
            for (int x = 0; x < francaise.width(); ++x)
                EXPECT_EQ(anglaise.pixel(x, y), francaise.pixel(x, y)) << x << "," << y;
        }
    }
}

double Clarte(const QImage &image) {
    double somme = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            somme += qGray(image.pixel(x, y));
    return somme / (image.width() * image.height());
}

TEST(Images, LesBoutonsEnfoncesSontPlusSombres) {
    for (const char *bouton : {"logo", "aide", "quitter", "outils", "corvane", "param_annule",
                               "param_nouvelle", "param_valide", "boite_ok", "boite_annule"}) {
        SCOPED_TRACE(bouton);
        const QImage repos = Ressource(QString::fromLatin1(bouton) + "_repos");
        const QImage enfonce = Ressource(QString::fromLatin1(bouton) + "_enfonce");
        EXPECT_EQ(Opaques(repos), repos.width() * repos.height());
        EXPECT_EQ(Opaques(enfonce), enfonce.width() * enfonce.height());
        EXPECT_LT(Clarte(enfonce), Clarte(repos) - 20);
    }
    // The cup button pressed is the full cup, one pixel down in the taller button.
    const QImage plein = Ressource("GodetPlein"), ok = Ressource("ok_enfonce");
    EXPECT_TRUE(ToutTransparent(ok.copy(0, 0, 60, 1)));
    EXPECT_EQ(ok.copy(0, 1, 60, 31), plein);
    EXPECT_NE(Ressource("ok_repos"), ok);
    for (const char *nom : {"ok_repos", "GodetPlein", "ovale", "Coupe"}) {
        const QImage image = Ressource(QString::fromLatin1(nom));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << nom;
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, 0)), 0) << nom;
    }
}

// The pictures painted with lettering depend on the font files of the machine: they are
// compared by their frame only; all the others pixel by pixel.
const QSet<QString> AvecTexte = {"score_g",       "score_g_en",      "logo_repos", "logo_enfonce",
                                 "corvane_repos", "corvane_enfonce", "aide_repos", "aide_enfonce"};

// Qt's antialiasing rounds by one unit differently on processors with other vector
// units; a drawing that changed moves far more than that.
bool PresqueEgales(const QImage &a, const QImage &b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int decalage : {0, 8, 16, 24})
                if (std::abs(int((p >> decalage) & 0xff) - int((q >> decalage) & 0xff)) > 2)
                    return false;
        }
    return true;
}

QStringList Fichiers(const QString &racine) {
    QStringList liste;
    QDirIterator it(racine, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        liste << QDir(racine).relativeFilePath(it.next());
    liste.sort();
    return liste;
}

QByteArray Contenu(const QString &chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Peindre(const QString &dossier) {
    QProcess peintre;
    peintre.start(QStringLiteral(IVOLANE_PEINTRE), {dossier});
    return peintre.waitForFinished(120000) && peintre.exitStatus() == QProcess::NormalExit &&
           peintre.exitCode() == 0;
}

TEST(Peintre, RepeintLesMemesImages) {
    QTemporaryDir premier, second;
    ASSERT_TRUE(premier.isValid() && second.isValid());
    ASSERT_TRUE(Peindre(premier.path()));
    ASSERT_TRUE(Peindre(second.path()));
    const QString source = QStringLiteral(IVOLANE_SOURCES_ASSETS);
    const QStringList peints = Fichiers(premier.path());
    // The painter writes exactly the pictures the tree holds.
    EXPECT_EQ(peints, Fichiers(source));
    EXPECT_EQ(peints.size(), static_cast<qsizetype>(std::size(Tailles)) + 6);
    for (const QString &nom : peints) {
        SCOPED_TRACE(nom.toStdString());
        const QByteArray octets = Contenu(premier.filePath(nom));
        // Twice the same bytes: nothing of the moment (date, time) goes into a file.
        EXPECT_EQ(octets, Contenu(second.filePath(nom)));
        EXPECT_FALSE(octets.contains("tIME"));
        const QImage neuf = QImage(premier.filePath(nom)).convertToFormat(QImage::Format_ARGB32);
        const QImage livre = QImage(source + "/" + nom).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(neuf.size(), livre.size());
        if (!AvecTexte.contains(QFileInfo(nom).baseName())) {
            EXPECT_TRUE(PresqueEgales(neuf, livre)) << "repaint assets/ with the painter";
            continue;
        }
        for (int x = 0; x < neuf.width(); ++x)
            for (int y : {0, 1, neuf.height() - 2, neuf.height() - 1})
                EXPECT_EQ(neuf.pixel(x, y), livre.pixel(x, y));
        for (int y = 0; y < neuf.height(); ++y)
            for (int x : {0, 1, neuf.width() - 2, neuf.width() - 1})
                EXPECT_EQ(neuf.pixel(x, y), livre.pixel(x, y));
    }
}

} // namespace
