// The real program on a screen scaled by 2: its pictures pixel-doubled, a throw and a score by
// clicks.
#include "BoutEnBout.h"

#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

constexpr int Facteur = 2;

// The picture of a screen scaled by 2 brought back to the game's units, one pixel of each
// 2 × 2 block; and how many blocks were not of one colour in `zone` (units), which a picture
// enlarged without smoothing never has.
QImage EnUnites(const QImage &vue) {
    QImage r(vue.size() / Facteur, QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            r.setPixel(x, y, vue.pixel(Facteur * x, Facteur * y));
    return r;
}
int BlocsMelanges(const QImage &vue, QRect zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QRgb p = vue.pixel(Facteur * x, Facteur * y);
            n += vue.pixel(Facteur * x + 1, Facteur * y) != p ||
                 vue.pixel(Facteur * x, Facteur * y + 1) != p ||
                 vue.pixel(Facteur * x + 1, Facteur * y + 1) != p;
        }
    return n;
}

// A screen that holds the window at twice its size where the game puts it, (221, 146) in units.
class HauteDensite : public BoutEnBout {
  protected:
    HauteDensite() { ecranVirtuel = QStringLiteral("1600x1200x24"); }
};

} // namespace

TEST_F(HauteDensite, UnLancerEtUneMarqueSeJouentAuxPixelsDeLEcran) {
    // Alice against the record column, her first throw of round 1, sounds and music off.
    Ecrit(QByteArray::fromStdString(
        EtatSurMesure().Engages("Alice, ").Fin("111110000000011151").Octets()));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Facteur));
    Lance();
    qunsetenv("QT_SCALE_FACTOR");
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    const QRect place = PlaceStable(w);
    ASSERT_EQ(place.size(), QSize(528, 339) * Facteur) << place.x() << "," << place.y();
    ASSERT_TRUE(QRect(0, 0, 1600, 1200).contains(place)) << place.x() << "," << place.y();
    const QImage planche(QStringLiteral(IVOLANE_IMAGES "/des.png"));
    ASSERT_EQ(planche.size(), QSize(43 * 45, 41));

    const auto Clic = [this, w](QPoint unites) {
        Clique(Place(w).topLeft() + unites * Facteur + QPoint(1, 1));
    };

    const QImage depart = AuRepos(w);
    depart.save(dossier.filePath(QStringLiteral("depart.png")));
    const QImage departUnites = EnUnites(depart);
    EXPECT_EQ(departUnites.pixelColor(400, 100), QColor(0, 171, 0));
    AttendImage(departUnites, {8, 8}, QStringLiteral("score_g"));
    EXPECT_EQ(BlocsMelanges(depart, QRect(8, 8, 60, 260)), 0) << "la feuille est lissée";
    // Alice's name, written at the screen's resolution, has edges inside the units.
    EXPECT_GT(BlocsMelanges(depart, QRect(XNom(1), YNoms, 28, 13)), 10) << "le nom est agrandi";

    Clic(Client(CibleGobelet)); // the cup
    const QImage lance = AuRepos(w);
    lance.save(dossier.filePath(QStringLiteral("lance.png")));
    const QImage lanceUnites = EnUnites(lance);
    const std::vector<DeVu> des = DesSurLeTapis(lanceUnites, planche);
    ASSERT_EQ(des.size(), 5u);
    int somme = 0;
    for (const DeVu &d : des) {
        somme += d.Face();
        EXPECT_EQ(BlocsMelanges(lance, QRect(XDe(d.c), YDe(d.r), LargeurDe, HauteurDe)), 0)
            << "un dé lissé en " << d.c << "," << d.r;
    }

    // Chance, in Alice's column: the sum of the dice, written pixel-doubled.
    Clic(Client(CibleFeuille(13, 1)));
    const QImage marque = AuRepos(w);
    marque.save(dossier.filePath(QStringLiteral("marque.png")));
    EXPECT_EQ(BlocsMelanges(marque, QRect(XColonne(1) + 1, LignesY[13] - BordY, LargeurCellule,
                                          HauteurCellule)),
              0)
        << "les chiffres sont lissés";

    Clic(MilieuBouton(XQuitter)); // quit
    const Window boite = Fenetre(QStringLiteral("Quitter Ivolane ?"));
    ASSERT_NE(boite, 0u);
    Clique(Place(boite).topLeft() + (QPoint(10 + 18, 8 + 18)) * Facteur);
    ASSERT_EQ(Fin(), 0);
    const QList<QByteArray> lignes = Lit(Fichier()).split('\n');
    ASSERT_GE(lignes.size(), 1);
    EXPECT_EQ(lignes[0].mid(3 * 12, 3).toInt(), somme) << lignes[0].toStdString();
}
