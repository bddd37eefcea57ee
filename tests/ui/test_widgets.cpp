// The two-picture button and the drawing surface, driven by mouse events.
#include "Couleurs.h"
#include "Pixigne.h"
#include "Pompe.h"
#include "Toile.h"
#include "Tstade.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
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

// A key pressed or released on w, as the desktop sends it to the focus.
void Touche(QWidget *w, QEvent::Type t, int k, Qt::KeyboardModifiers m = Qt::NoModifier,
            bool repete = false) {
    QKeyEvent e(t, k, m, QString(), repete);
    QApplication::sendEvent(w, &e);
}

// The window active, as the desktop makes the one a person works in.
bool Active(QWidget *w) {
    w->activateWindow();
    for (int i = 0; i < 200 && !w->isActiveWindow(); ++i)
        TraiteMessages();
    return w->isActiveWindow();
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

// One key gesture per row on a button: the picture after each step, and the clicks at the end.
TEST(Pixigne, LesTouchesLeCliquentCommeLaSouris) {
    const auto Appui = QEvent::KeyPress, Lache = QEvent::KeyRelease, Sort = QEvent::FocusOut;
    const QColor Haut = Qt::red, Bas = Qt::blue;
    struct Pas {
        QEvent::Type type;
        int touche;
        QColor vu;
        bool repete = false;
        Qt::KeyboardModifiers mod = Qt::NoModifier;
    };
    const auto Espace = Qt::Key_Space, Retour = Qt::Key_Return, Entree = Qt::Key_Enter;
    struct Cas {
        std::string nom;
        std::vector<Pas> pas;
        int clics;
    } cas[] = {
        {"espace: enfoncé tant que tenu, clic au lâcher",
         {{Appui, Espace, Bas}, {Lache, Espace, Haut}},
         1},
        {"espace tenu: ses répétitions ne cliquent pas",
         {{Appui, Espace, Bas},
          {Lache, Espace, Bas, true},
          {Appui, Espace, Bas, true},
          {Lache, Espace, Bas, true},
          {Appui, Espace, Bas, true},
          {Lache, Espace, Haut}},
         1},
        {"entrée et retour cliquent à l'appui", {{Appui, Retour, Haut}, {Appui, Entree, Haut}}, 2},
        {"entrée du pavé numérique", {{Appui, Entree, Haut, false, Qt::KeypadModifier}}, 1},
        {"retour tenu: un seul clic",
         {{Appui, Retour, Haut}, {Appui, Retour, Haut, true}, {Appui, Retour, Haut, true}},
         1},
        // The key that opened the window is released on its button.
        {"un lâcher d'espace sans son appui", {{Lache, Espace, Haut}}, 0},
        {"le focus part pendant l'espace: aucun clic",
         {{Appui, Espace, Bas}, {Sort, 0, Haut}, {Lache, Espace, Haut}},
         0},
        {"ctrl+retour n'est pas à lui", {{Appui, Retour, Haut, false, Qt::ControlModifier}}, 0},
        {"une autre touche", {{Appui, Qt::Key_A, Haut}, {Lache, Qt::Key_A, Haut}}, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Bouton t;
        for (std::size_t i = 0; i < c.pas.size(); ++i) {
            SCOPED_TRACE("pas " + std::to_string(i + 1));
            const Pas &p = c.pas[i];
            if (p.type == Sort) {
                QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(t.b, &e);
            } else {
                Touche(t.b, p.type, p.touche, p.mod, p.repete);
            }
            EXPECT_EQ(t.Vu(), p.vu);
        }
        EXPECT_EQ(t.clics, c.clics);
    }
}

// Tab gives the focus, a click never; the frame shows only while the keyboard is in use, in a
// colour that reads on the picture, and goes at the next mouse press.
TEST(Pixigne, SonCadreNeSeVoitQuApresLeClavier) {
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto *sombre = new TPixigne(&fenetre);
    sombre->Place(10, 10, Uni(Qt::black), Uni(Qt::darkGray));
    auto *clair = new TPixigne(&fenetre);
    clair->Place(60, 10, Uni(Qt::white), Uni(Qt::lightGray));
    fenetre.show();
    ASSERT_TRUE(Active(&fenetre));
    EXPECT_EQ(clair->focusPolicy(), Qt::TabFocus);
    // The picture, or the frame's colour on its line, 2 pixels inside the edge.
    const auto Bord = [](TPixigne *b) {
        const QImage vu = b->grab().toImage();
        return std::vector<QColor>{vu.pixelColor(2, 2), vu.pixelColor(33, 33), vu.pixelColor(2, 18),
                                   vu.pixelColor(18, 33)};
    };
    const auto Partout = [](QColor c) { return std::vector<QColor>(4, c); };
    const auto Image = [](TPixigne *b) { return b->grab().toImage() == b->BitmapUp(); };

    // The focus the window gives its first control is not shown to a mouse player.
    sombre->setFocus();
    EXPECT_TRUE(sombre->hasFocus());
    EXPECT_FALSE(sombre->CadreVisible());
    EXPECT_TRUE(Image(sombre));
    Souris(clair, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Souris(clair, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(sombre->hasFocus());

    Touche(sombre, QEvent::KeyPress, Qt::Key_Tab);
    ASSERT_TRUE(clair->hasFocus());
    EXPECT_TRUE(clair->CadreVisible());
    EXPECT_EQ(Bord(clair), Partout(BleuSurface));
    const QImage vu = clair->grab().toImage();
    EXPECT_EQ(vu.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(vu.pixelColor(3, 3), QColor(Qt::white));
    EXPECT_TRUE(Image(sombre));
    Touche(clair, QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(sombre->hasFocus());
    EXPECT_EQ(Bord(sombre), Partout(JauneSurface));
    EXPECT_TRUE(Image(clair));

    // Back to the mouse: the frame goes, the focus stays.
    Souris(clair, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Souris(clair, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(sombre->hasFocus());
    EXPECT_FALSE(sombre->CadreVisible());
    EXPECT_TRUE(Image(sombre));
}

// The frame reads on what lies under its line: the picture, or through it the window behind.
TEST(Pixigne, SonCadreSeLitSurLImageEtSurLeFondQuiTransparait) {
    const QColor transparent(0, 0, 0, 0);
    struct Cas {
        const char *nom;
        QColor image, fond, cadre;
    } cas[] = {
        {"image claire", QColor(0xea, 0xe4, 0xd5), Qt::black, BleuSurface},
        {"image sombre", QColor(0x40, 0x3c, 0x48), Qt::white, JauneSurface},
        {"transparente sur le tapis", transparent, VertTapis, JauneSurface},
        {"transparente sur l'aqua", transparent, QColor(0, 255, 255), BleuSurface},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CouleurCadreFocus(Uni(c.image), QRect(2, 2, 32, 32), c.fond), c.cadre);
    }
    // Only the frame's line counts: a dark picture with a light band under the line.
    QImage bande = Uni(Qt::black);
    QPainter p(&bande);
    p.setPen(Qt::white);
    p.drawRect(2, 2, 31, 31);
    p.end();
    EXPECT_EQ(CouleurCadreFocus(bande, QRect(2, 2, 32, 32), Qt::black), BleuSurface);
}

TEST(Pixigne, UnLecteurDEcranVoitUnBoutonNommeQuIlPeutPresser) {
    Bouton t;
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(t.b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Quitter"));
    t.b->setAccessibleName(QStringLiteral("Fermer"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Fermer"));
    EXPECT_TRUE(a->state().focusable);
    QAccessibleActionInterface *actions = a->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The click comes once the reader's call has returned.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(t.clics, 0);
    TraiteMessages();
    EXPECT_EQ(t.clics, 1);
    EXPECT_EQ(t.doubles, 0);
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

// The game reads its pictures with libpng, on a thread ahead of the windows or when asked: the
// same pixels as Qt's own reader, premultiplied, for every picture, either way, and again once
// the pictures read ahead are let go.
TEST(Toile, LesImagesLuesDAvanceOuALaDemandeSontCellesDeQt) {
    const QStringList noms = QDir(QStringLiteral(":/images")).entryList(QDir::Files);
    ASSERT_GT(noms.size(), 30);
    const auto Qt = [](const QString &nom) {
        QImageReader lecteur(QStringLiteral(":/images/") + nom);
        return lecteur.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto Sans = [](QString nom) { return ImageRessource(nom.chopped(4)); };
    for (const QString &nom : noms)
        EXPECT_EQ(Sans(nom), Qt(nom)) << nom.toStdString();
    PrepareLesImages();
    for (const QString &nom : noms)
        EXPECT_EQ(Sans(nom), Qt(nom)) << nom.toStdString() << " lue d'avance";
    OublieLesImagesDAvance();
    PrepareLesImages();
    OublieLesImagesDAvance();
    EXPECT_EQ(Sans(noms.front()), Qt(noms.front()));
}
