// The two-picture button and the drawing surface, driven by mouse events.
#include "Pixigne.h"
#include "Tstade.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QImage Uni(QColor c, int l = 36, int h = 36) {
    QImage i(l, h, QImage::Format_ARGB32_Premultiplied);
    i.fill(c);
    return i;
}

// Sends what the desktop would send to the button that holds the mouse.
void Souris(QWidget *w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons tenus) {
    QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b, tenus, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct Bouton {
    QWidget fenetre;
    TPixigne *b = new TPixigne(&fenetre);
    int clics = 0;
    int doubles = 0;
    Bouton() {
        fenetre.resize(200, 200);
        b->Place(50, 50, Uni(Qt::red), Uni(Qt::blue), QStringLiteral("Quitter"));
        b->OnClick = [this] { ++clics; };
        b->OnDblClick = [this] { ++doubles; };
        fenetre.show();
    }
    // What the user sees of the button: the picture it paints.
    QColor Vu() { return b->grab().toImage().pixelColor(10, 10); }
};

} // namespace

TEST(Pixigne, SeTailleASonImageEtMontreSonImageDeRepos) {
    Bouton t;
    EXPECT_EQ(t.b->size(), QSize(36, 36));
    EXPECT_EQ(t.Vu(), QColor(Qt::red));
    EXPECT_EQ(t.b->cursor().shape(), Qt::PointingHandCursor);
}

// One gesture per row: the picture after each step, and the clicks at the end.
TEST(Pixigne, GestesDeLaSouris) {
    struct Pas {
        QEvent::Type type;
        QPoint p;
        Qt::MouseButton bouton;
        QColor vu;
    };
    const auto Bouge = QEvent::MouseMove, Appui = QEvent::MouseButtonPress,
               Lache = QEvent::MouseButtonRelease, Double = QEvent::MouseButtonDblClick;
    const QColor Haut = Qt::red, Bas = Qt::blue;
    struct Cas {
        std::string nom;
        std::vector<Pas> pas;
        int clics;
        int doubles = 0;
    } cas[] = {
        {"appui, sortie, retour, lacher: un clic",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::LeftButton, Bas},
          {Bouge, {50, 5}, Qt::NoButton, Haut},
          {Bouge, {6, 6}, Qt::NoButton, Bas},
          {Lache, {6, 6}, Qt::LeftButton, Haut}},
         1},
        {"lacher dehors: aucun clic",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::LeftButton, Bas},
          {Bouge, {-3, 5}, Qt::NoButton, Haut},
          {Lache, {-3, 5}, Qt::LeftButton, Haut}},
         0},
        {"bouton droit: enfonce, jamais de clic",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::RightButton, Bas},
          {Lache, {5, 5}, Qt::RightButton, Haut}},
         0},
        {"x = largeur est dehors",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::LeftButton, Bas},
          {Bouge, {36, 5}, Qt::NoButton, Haut},
          {Bouge, {35, 35}, Qt::NoButton, Bas},
          {Bouge, {35, 36}, Qt::NoButton, Haut},
          {Lache, {36, 10}, Qt::LeftButton, Haut}},
         0},
        {"deux clics de suite",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::LeftButton, Bas},
          {Lache, {5, 5}, Qt::LeftButton, Haut},
          {Appui, {7, 7}, Qt::LeftButton, Bas},
          {Lache, {7, 7}, Qt::LeftButton, Haut}},
         2},
        // What the desktop sends for a double click: the second press comes as a double click.
        {"double clic: un clic et un double clic",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::LeftButton, Bas},
          {Lache, {5, 5}, Qt::LeftButton, Haut},
          {Double, {5, 5}, Qt::LeftButton, Bas},
          {Lache, {5, 5}, Qt::LeftButton, Haut}},
         1,
         1},
        {"double clic puis un clic: deux clics",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::LeftButton, Bas},
          {Lache, {5, 5}, Qt::LeftButton, Haut},
          {Double, {5, 5}, Qt::LeftButton, Bas},
          {Lache, {5, 5}, Qt::LeftButton, Haut},
          {Appui, {5, 5}, Qt::LeftButton, Bas},
          {Lache, {5, 5}, Qt::LeftButton, Haut}},
         2,
         1},
        {"double clic du bouton droit: ni clic ni double clic",
         {{Bouge, {5, 5}, Qt::NoButton, Haut},
          {Appui, {5, 5}, Qt::RightButton, Bas},
          {Lache, {5, 5}, Qt::RightButton, Haut},
          {Double, {5, 5}, Qt::RightButton, Bas},
          {Lache, {5, 5}, Qt::RightButton, Haut}},
         0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Bouton t;
        Qt::MouseButtons tenus;
        for (std::size_t i = 0; i < c.pas.size(); ++i) {
            SCOPED_TRACE("pas " + std::to_string(i + 1));
            const Pas &p = c.pas[i];
            if (p.type == Appui || p.type == Double)
                tenus |= p.bouton;
            if (p.type == Lache)
                tenus &= ~Qt::MouseButtons(p.bouton);
            Souris(t.b, p.type, p.p, p.bouton, tenus);
            EXPECT_EQ(t.Vu(), p.vu);
        }
        EXPECT_EQ(t.clics, c.clics);
        EXPECT_EQ(t.doubles, c.doubles);
        EXPECT_FALSE(t.b->FPressed);
    }
}

TEST(Pixigne, UneImageDonneeEstCopiee) {
    Bouton t;
    QImage vert = Uni(Qt::green);
    t.b->BitmapUp(vert);
    EXPECT_EQ(t.Vu(), QColor(Qt::green));
    // The caller paints over its own picture: the button keeps what it was given.
    QPainter p(&vert);
    p.fillRect(vert.rect(), Qt::yellow);
    p.end();
    EXPECT_EQ(t.Vu(), QColor(Qt::green));
    EXPECT_EQ(t.b->BitmapUp().pixelColor(0, 0), QColor(Qt::green));
}

TEST(Pixigne, SaBulleNeSeMontreQueSiElleEstPermise) {
    Bouton t;
    QHelpEvent bulle(QEvent::ToolTip, QPoint(5, 5), t.b->mapToGlobal(QPoint(5, 5)));
    t.b->ShowHint = false;
    QApplication::sendEvent(t.b, &bulle);
    EXPECT_FALSE(bulle.isAccepted());
    EXPECT_EQ(t.b->toolTip(), QStringLiteral("Quitter"));
}

TEST(Tmonimage, GardeCeQuiEstDessineEtIgnoreLesClics) {
    QWidget fenetre;
    fenetre.resize(100, 80);
    Tmonimage *s = new Tmonimage(&fenetre, 100, 80);
    s->Canvas().Crayon = QColor(0, 128, 0);
    s->Canvas().Pinceau = QColor(0, 171, 0);
    s->Canvas().Rectangle(0, 0, 100, 80);
    fenetre.show();
    const QImage avant = s->grab().toImage();
    EXPECT_EQ(avant.pixelColor(0, 0), QColor(0, 128, 0));
    EXPECT_EQ(avant.pixelColor(99, 79), QColor(0, 128, 0));
    EXPECT_EQ(avant.pixelColor(1, 1), QColor(0, 171, 0));
    EXPECT_EQ(avant.pixelColor(98, 78), QColor(0, 171, 0));

    bool parentTouche = false;
    struct Espion : QObject {
        bool *touche;
        explicit Espion(bool *t) : touche(t) {}
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::MouseButtonPress)
                *touche = true;
            return false;
        }
    } espion(&parentTouche);
    fenetre.installEventFilter(&espion);
    Souris(s, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    Souris(s, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(parentTouche);
    EXPECT_EQ(s->grab().toImage(), avant);
}

TEST(Toile, RectanglesExclusDeLeurBordDroitEtBas) {
    TToile t(QSize(20, 20));
    t.Pinceau = Qt::white;
    t.RempliRect(0, 0, 20, 20);
    t.Pinceau = Qt::red;
    t.RempliRect(2, 3, 5, 7);
    EXPECT_EQ(t.Pixel(2, 3), QColor(Qt::red));
    EXPECT_EQ(t.Pixel(4, 6), QColor(Qt::red));
    EXPECT_EQ(t.Pixel(5, 6), QColor(Qt::white));
    EXPECT_EQ(t.Pixel(4, 7), QColor(Qt::white));
    EXPECT_EQ(t.Pixel(1, 3), QColor(Qt::white));
}

TEST(Toile, UneImageDeListeSeDessineParSonMasque) {
    // Two frames of 2x2: the first red with a transparent corner, the second blue.
    QImage planche(4, 2, QImage::Format_ARGB32_Premultiplied);
    planche.fill(Qt::red);
    planche.setPixelColor(1, 1, Qt::transparent);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            planche.setPixelColor(x, y, Qt::blue);
    const TListeImages liste(planche, 2, 2);
    EXPECT_EQ(liste.Nombre(), 2);
    TToile t(QSize(10, 10));
    t.Pinceau = Qt::green;
    t.RempliRect(0, 0, 10, 10);
    t.Dessine(3, 3, liste, 0);
    EXPECT_EQ(t.Pixel(3, 3), QColor(Qt::red));
    EXPECT_EQ(t.Pixel(4, 4), QColor(Qt::green));
    t.Dessine(3, 3, liste, 1);
    EXPECT_EQ(t.Pixel(4, 4), QColor(Qt::blue));
    // A frame that does not exist draws nothing.
    t.Dessine(6, 6, liste, 2);
    t.Dessine(6, 6, liste, -1);
    EXPECT_EQ(t.Pixel(6, 6), QColor(Qt::green));
}
