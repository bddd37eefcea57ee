// TOKBottomDlgLogo: a few words on the game and its maker.
#include "Apropos.h"
#include "Textes.h"
#include "TextesJeu.h"
#include "Toile.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

// Shows a fixed text over the whole window, with a quit button on top of it. The button must be
// created after the text: siblings stack in order of creation, and the text would otherwise cover
// it. The button and a close request both end in Ferme.
TOKBottomDlgLogo::TOKBottomDlgLogo(QWidget *parent)
    : TFenetreModale(
          parent,
          QCoreApplication::translate("TOKBottomDlgLogo", "             A propos d'Ivolane 2010"),
          QSize(289, 304), Aqua) {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(0, 0, 289, 305);
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(QCoreApplication::translate(
        "TOKBottomDlgLogo", "        \n"
                            "   Ce jeu est la version Windows du célèbre Yams\n"
                            "   de Corvane système :)\n"
                            "\n"
                            "   Merci pour vos encouragements ;-))"));
    QPalette pal = Memo1->palette();
    // The text is disabled, so it is drawn with the Disabled colours, which a theme usually greys.
    // Setting the three groups alike keeps it black on white whatever the window's state.
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(groupe, QPalette::Base, Qt::white);
        pal.setColor(groupe, QPalette::Text, Qt::black);
    }
    Memo1->setPalette(pal);

    Pixigne2 = new TPixigne(this);
    Pixigne2->Place(244, 256, ImageRessource(QStringLiteral("quitter_repos")),
                    ImageRessource(QStringLiteral("quitter_enfonce")),
                    QCoreApplication::translate("TOKBottomDlgLogo", "Quitter"));
    Pixigne2->ShowHint = true;
    Pixigne2->OnClick = [this] { Ferme(); };
    Pixigne2->setAccessibleName(NomBouton(TNomBouton::Fermer));
    BoutonParDefaut(Pixigne2);
}
