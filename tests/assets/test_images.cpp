// Checks the compiled-in pictures: every name, its exact size, its frames and its masks.
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct TailleAttendue {
    const char* nom;
    int largeur;
    int hauteur;
};

// The names and sizes the windows are written against.
constexpr TailleAttendue Tailles[] = {
    {"score_g", 74, 286},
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

QImage Ressource(const char* nom)
{
    return QImage(QStringLiteral(":/images/%1.png").arg(QLatin1String(nom)));
}

TEST(Images, ChaqueImageSeChargeASaTaille)
{
    for (const auto& t : Tailles) {
        SCOPED_TRACE(t.nom);
        const QImage image = Ressource(t.nom);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), t.largeur);
        EXPECT_EQ(image.height(), t.hauteur);
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures need a GUI application for fonts, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
