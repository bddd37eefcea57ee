// TOKBottomDlgAide: the help text and the legend of the buttons.
#include "Aide.h"
#include "Textes.h"
#include "TextesJeu.h"
#include "Toile.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// One line per paragraph: the memo wraps them at its width.
const char *const TexteAide = QT_TRANSLATE_NOOP(
    "TOKBottomDlgAide",
    "    Règles du jeu\n"
    "    =============\n"
    "\n"
    "Cliquez sur le gobelet pour lancer les dés. Cliquez sur les dés que vous voulez garder, puis "
    "relancez les autres une ou deux fois encore.\n"
    "Après un lancer, un clic sur un dé du tapis le met de côté ; un clic sur un dé mis de côté le "
    "remet sur le tapis.\n"
    "Vous avez droit à trois lancers par tour ; choisissez ensuite la meilleure ligne du tableau "
    "en cliquant sur une case vide.\n"
    "\n"
    "Barème des points :\n"
    "As à Six : la somme des dés de la valeur ; bonus de 30 points si le total dépasse 60.\n"
    "Brelan : la somme de tous les dés.\n"
    "Carré : la somme de tous les dés.\n"
    "Full : 25 points.\n"
    "Petite suite (4 dés) : 30 points.\n"
    "Grande suite (5 dés) : 40 points.\n"
    "YAM (5 dés égaux) : 50 points.\n"
    "Second YAM : 50 points de bonus et un tour de plus.\n"
    "Chance : la somme de tous les dés.\n"
    "\n"
    "   Fonctionnalités :\n"
    "   =================\n"
    "\n"
    "Le bouton Quitter enregistre la partie dans le fichier \"ETAT.YAM\" : au prochain lancement, "
    "le jeu reprend à l'identique.\n"
    "La case de fermeture de la fenêtre quitte le jeu sans rien enregistrer.\n"
    "Ne modifiez pas le fichier \"ETAT.YAM\" à la main ; le supprimer remet les paramètres à "
    "zéro.\n"
    "\n"
    "La boîte à outils permet d'inscrire jusqu'à 8 noms.\n"
    "Un seul nom : partie en solitaire à la poursuite du meilleur score (colonne TOP).\n"
    "Le nom YAM fait jouer l'ordinateur ; YAM seul, c'est le mode démonstration.\n"
    "Un clic de souris pendant que YAM joue donne sa colonne à XXX : vous prenez sa place.\n"
    "Le bouton d'annulation de la partie en cours remet les scores à zéro.\n"
    "Les options \"Sons\" et \"Musique\" se changent à tout moment.\n"
    "La musique peut être remplacée par un autre fichier nommé \"ivolane.mid\".\n"
    "Le bouton Corvane donne des informations sur Corvane système, le bouton Ivolane sur le jeu.\n"
    "\n"
    "   Au clavier :\n"
    "   ============\n"
    "\n"
    "Tab et Maj+Tab vont d'un objet à l'autre : le gobelet, les dés, vos cases libres, les "
    "boutons ; Espace ou Entrée agit sur l'objet encadré.\n"
    "R ou Ctrl+R lance les dés, comme le gobelet, et reprend la colonne de YAM pendant qu'il "
    "joue.\n"
    "Les touches 1 à 5 mettent de côté le dé de ce numéro, qui va dans la case du même rang sous "
    "le tapis, ou le remettent sur le tapis.\n"
    "Les flèches haut et bas parcourent vos cases libres, gauche et droite les dés ; Entrée "
    "marque la case encadrée.\n"
    "F1 ouvre cette aide, Ctrl+virgule les paramètres ; Ctrl+Q demande à quitter, comme le bouton "
    "Quitter.\n"
    "Dans les autres fenêtres, Tab va d'une commande à l'autre, Entrée valide et Échap annule.\n"
    "\n"
    "Bon amusement !!!\n");

// The label takes exactly the picture's own size, so callers give only the top left corner and a
// picture of another size needs no change here. The parent deletes the label, which is why callers
// may drop the returned pointer.
QLabel *Image(QWidget *parent, int x, int y, const QString &nom) {
    auto *l = new QLabel(parent);
    const QImage image = ImageRessource(nom);
    l->setPixmap(QPixmap::fromImage(image));
    l->setGeometry(x, y, image.width(), image.height());
    return l;
}

// The text arrives as the French source and is looked up here, so the call must mark it with
// QT_TRANSLATE_NOOP under this same context or the translation tools won't find it.
QLabel *Legende(QWidget *parent, int x, int y, const char *texte) {
    auto *l = new QLabel(QCoreApplication::translate("TOKBottomDlgAide", texte), parent);
    l->move(x, y);
    // No layout manages these labels. Without this the label would keep a child widget's default
    // size and cut a long caption; with it the width follows the translated text.
    l->adjustSize();
    return l;
}

} // namespace

// Lays the window out by hand in fixed pixels: the scrolling text fills the top 177 rows, and the
// legend and the quit button share the rest, down to 327. The widgets are children of the window
// and are deleted with it, so the two member pointers own nothing.
TOKBottomDlgAide::TOKBottomDlgAide(QWidget *parent)
    : TFenetreModale(parent,
                     QCoreApplication::translate("TOKBottomDlgAide",
                                                 "              Règles du jeu et Fonctionnalités"),
                     QSize(305, 327), Aqua) {
    MemoAide = new QPlainTextEdit(this);
    MemoAide->setGeometry(0, 0, 305, 177);
    MemoAide->setReadOnly(true);
    MemoAide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoAide->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapping at the widget's width is what lets the horizontal bar stay off: no line runs out of
    // reach on the right.
    MemoAide->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // TexteAide holds only the marked source, since a constant is set before a translator can be
    // installed. The lookup is made here, when the window is built, with the same context and the
    // whole text as its key: changing one letter of the source loses its translation until the
    // catalogue follows.
    MemoAide->setPlainText(QCoreApplication::translate("TOKBottomDlgAide", TexteAide));
    // This is a copy: the two colours count only once setPalette hands it back. Both are set
    // together so that a dark desktop theme can't leave light text on the white base.
    QPalette pal = MemoAide->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    MemoAide->setPalette(pal);

    // The legend sets still pictures beside their captions; none of these labels reacts to a
    // click. A caption usually goes under its picture at nearly the same x, so moving one means
    // moving the other.
    Image(this, 8, 184, QStringLiteral("corvane_repos"));
    Legende(this, 8, 220, QT_TRANSLATE_NOOP("TOKBottomDlgAide", "A propos de Corvane"));
    Image(this, 120, 184, QStringLiteral("outils_repos"));
    Legende(this, 122, 220, QT_TRANSLATE_NOOP("TOKBottomDlgAide", "Boite à outils"));
    Image(this, 200, 184, QStringLiteral("logo_repos"));
    Legende(this, 198, 220, QT_TRANSLATE_NOOP("TOKBottomDlgAide", "A propos d'Ivolane"));
    Image(this, 8, 240, QStringLiteral("ok_repos"));
    Legende(this, 8, 272, QT_TRANSLATE_NOOP("TOKBottomDlgAide", "Gobelet"));
    Image(this, 88, 238, QStringLiteral("param_nouvelle_repos"));
    // This caption stands to the right of its picture, 40 pixels along and 10 down, not under it.
    Legende(this, 128, 248,
            QT_TRANSLATE_NOOP("TOKBottomDlgAide", "Annulation de la partie en cours"));
    Image(this, 144, 272, QStringLiteral("param_annule_repos"));
    Legende(this, 144, 308, QT_TRANSLATE_NOOP("TOKBottomDlgAide", "Annuler"));
    Image(this, 200, 272, QStringLiteral("param_valide_repos"));
    Legende(this, 200, 308, QT_TRANSLATE_NOOP("TOKBottomDlgAide", "Valider"));
    // No Image call goes with this caption: the working quit button, placed at (256, 272) below,
    // serves as its picture.
    Legende(this, 256, 308, QT_TRANSLATE_NOOP("TOKBottomDlgAide", "Quitter"));

    auto *titre = new QLabel(QCoreApplication::translate("TOKBottomDlgAide", "Légende"), this);
    // The font must be complete and set before the width is computed, because sizeHint measures
    // the title with the font it has then.
    QFont police = PolicePixels(QStringLiteral("MS Sans Serif"), 21);
    police.setBold(true);
    police.setUnderline(true);
    titre->setFont(police);
    titre->setAlignment(Qt::AlignCenter);
    // Our fonts run wider than the old one: the title grows about its centre rather than lose
    // letters.
    const int largeur = std::max(84, titre->sizeHint().width());
    // The centre stays at x = 16 + 42 = 58 whatever the width. At the minimum of 84 the left edge
    // is 58 - 42 = 16; a title 100 wide starts at 8, and one 116 wide touches the window's edge at
    // 0.
    titre->setGeometry(16 + 42 - largeur / 2, 288, largeur, 24);

    PixigneQuitter = new TPixigne(this);
    PixigneQuitter->Place(256, 272, ImageRessource(QStringLiteral("quitter_repos")),
                          ImageRessource(QStringLiteral("quitter_enfonce")));
    // The lambda keeps a bare pointer to the window, which holds because the button is its child
    // and goes with it.
    PixigneQuitter->OnClick = [this] { QuitteAide(); };
    // The button shows only a picture and is given no hint here, so this name is what a screen
    // reader has to say.
    PixigneQuitter->setAccessibleName(NomBouton(TNomBouton::Fermer));
    // The text first: the arrows scroll it.
    BoutonParDefaut(PixigneQuitter, MemoAide);
}

// The button and the window's own close request (FermetureDemandee) both end here, so anything to
// be done on closing the help belongs in this method.
void TOKBottomDlgAide::QuitteAide() { Ferme(); }
