// TInfobox: the message window, placed where the game always shows it.
#include "Info.h"
#include "Textes.h"
#include "TextesJeu.h"
#include "Toile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

#include <cstdio>

// Builds the message window, a label and one picture button on a fixed 382 x 50 client area, and
// shows fatal errors outside it. The button's click runs Sortie, as does a close request passed on
// through FermetureDemandee, so both end in Ferme.
TInfobox::TInfobox(QWidget *parent)
    : TFenetreModale(
          parent,
          QCoreApplication::translate(
              "TInfobox",
              "  Ivolane 2010                                       Assistance on line :)"),
          QSize(382, 50), CouleurTitreActif(), Place::Fixe, QPoint(293, 291)) {
    infotexte = new QLabel(QCoreApplication::translate("TInfobox", "Messagerie"), this);
    QFont police = PolicePixels(QStringLiteral("Fixedsys"), 13);
    police.setUnderline(true);
    infotexte->setFont(police);
    QPalette pal = infotexte->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    infotexte->setPalette(pal);
    infotexte->move(16, 16);
    // Sizes the label to the text it holds now; with no layout here, a longer text set later needs
    // this call again.
    infotexte->adjustSize();
    OKPixigne = new TPixigne(this);
    OKPixigne->Place(336, 8, ImageRessource(QStringLiteral("quitter_repos")),
                     ImageRessource(QStringLiteral("quitter_enfonce")));
    OKPixigne->OnClick = [this] { Sortie(); };
    OKPixigne->setAccessibleName(NomBouton(TNomBouton::Fermer));
    // Enter now presses this button, which also takes the first focus.
    BoutonParDefaut(OKPixigne);
}

void TInfobox::Sortie() { Ferme(); }

// Written and flushed first, so the line is out before the box blocks. Returning is left to the
// caller: nothing here exits.
void AfficheErreurFatale(const std::string &texte) {
    std::fprintf(stderr, "%s\n", texte.c_str());
    std::fflush(stderr);
    AfficheBoiteErreur(texte);
}

void AfficheBoiteErreur(const std::string &texte) {
    // Qt's platforms without a screen: nobody would see the box or close it.
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal"))
        return;
    // No parent, so it needs no game window; the text is read as UTF-8.
    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Ivolane 2010"),
                      QString::fromStdString(texte), QMessageBox::Ok);
    boite.exec();
}
