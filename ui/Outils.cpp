// TOKBottomDlgParam: the parameters dialog, the players' names and the two options.
#include "Outils.h"
#include "Etat.h"
#include "Nom.h"
#include "Pompe.h"
#include "Systeme.h"
#include "Textes.h"
#include "TextesJeu.h"
#include "Toile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TOKBottomDlgParam::TOKBottomDlgParam(QWidget *parent, TEtatJeu &jeu)
    : TFenetreModale(parent,
                     QCoreApplication::translate("TOKBottomDlgParam", "         Paramètres "),
                     QSize(146, 291), Aqua, Place::Fixe, QPoint(304, 147)),
      jeu_(jeu) {
    Label1 = new QLabel(QCoreApplication::translate("TOKBottomDlgParam", "Engagés :"), this);
    Label1->setFont(PolicePixels(QStringLiteral("Fixedsys"), 13));
    Label1->setGeometry(8, 10, 72, 15);
    for (int k = 1; k <= MaxJoueurs; ++k) {
        Nom[k] = new QLineEdit(this);
        Nom[k]->setGeometry(8, 32 + 24 * (k - 1), 129, 21);
        Nom[k]->setObjectName(QStringLiteral("Nom%1").arg(k));
        Nom[k]->setAccessibleName(NomChampJoueur(k));
        // Typing is free: the game cuts a name to 20 characters when it takes it.
        Nom[k]->setMaxLength(32767);
    }
    Musique = new QCheckBox(QCoreApplication::translate("TOKBottomDlgParam", "Musique"), this);
    Musique->setGeometry(8, 224, 81, 17);
    Sons = new QCheckBox(QCoreApplication::translate("TOKBottomDlgParam", "Sons"), this);
    // Another language's word grows the box by what it is wider than "Sons", up to the dialog's
    // edge, rather than lose letters.
    const QFontMetrics mesure(Sons->font());
    const int deborde =
        mesure.horizontalAdvance(Sons->text()) - mesure.horizontalAdvance(QStringLiteral("Sons"));
    Sons->setGeometry(88, 224, std::clamp(49 + deborde, 49, 146 - 88), 17);
    auto bouton = [this](int x, const char *nom, TNomBouton nomLu,
                         void (TOKBottomDlgParam::*action)()) {
        auto *b = new TPixigne(this);
        b->setAccessibleName(NomBouton(nomLu));
        b->Place(x, 248, ImageRessource(QStringLiteral("%1_repos").arg(QLatin1String(nom))),
                 ImageRessource(QStringLiteral("%1_enfonce").arg(QLatin1String(nom))));
        b->OnClick = [this, action] { (this->*action)(); };
        return b;
    };
    // Tab goes from the fields and the boxes to the buttons, left to right as they stand.
    Pixigne2 = bouton(8, "param_annule", TNomBouton::Annuler, &TOKBottomDlgParam::AnnuleParam);
    Pixigne3 =
        bouton(56, "param_nouvelle", TNomBouton::NouvellePartie, &TOKBottomDlgParam::AnnuleScore);
    Pixigne1 = bouton(104, "param_valide", TNomBouton::Valider, &TOKBottomDlgParam::ValideParam);
    ProblemeSon = new QLabel(this);
    ProblemeSon->setObjectName(QStringLiteral("ProblemeSon"));
    ProblemeSon->setFont(PolicePixels(QStringLiteral("MS Sans Serif"), 11));
    ProblemeSon->setWordWrap(true);
    ProblemeSon->hide();
    BoutonParDefaut(Pixigne1, Nom[1]);
}

void TOKBottomDlgParam::Remplit(const std::string &problemeSon) {
    problemeSon_ = problemeSon;
    const TNomsSaisis noms = NomsDuDialogue(jeu_.Joueurs);
    for (std::size_t k = 1; k <= MaxJoueurs; ++k)
        Nom[k]->setText(QString::fromStdString(DepuisLatin1(noms[k])));
    Musique->setChecked(jeu_.OptionMusique);
    Sons->setChecked(jeu_.OptionSons);
    // The place a player looks at when nothing is heard; play itself is never interrupted.
    const QString probleme = QString::fromStdString(problemeSon);
    ProblemeSon->setText(probleme);
    ProblemeSon->setVisible(!probleme.isEmpty());
    int hauteur = 291;
    if (!probleme.isEmpty()) {
        ProblemeSon->setGeometry(8, 290, 130, ProblemeSon->heightForWidth(130));
        hauteur = ProblemeSon->geometry().bottom() + 6;
    }
    setFixedSize(146, hauteur);
}

TNomsSaisis TOKBottomDlgParam::NomsSaisis() const {
    TNomsSaisis noms;
    for (std::size_t k = 1; k <= MaxJoueurs; ++k)
        noms[k] = VersLatin1(Nom[k]->text().toStdString());
    return noms;
}

bool TOKBottomDlgParam::Demande() {
    nouvellePartie_ = false;
    exec();
    return nouvellePartie_;
}

void TOKBottomDlgParam::Applique(const TEngagesSaisis &engages) {
    AppliqueEngages(jeu_, engages);
    jeu_.OptionMusique = Musique->isChecked();
    jeu_.OptionSons = Sons->isChecked();
    nouvellePartie_ = engages.RemiseAZero;
    Ferme();
}

void TOKBottomDlgParam::ValideParam() { Applique(EngagesValides(jeu_.Joueurs, NomsSaisis())); }

void TOKBottomDlgParam::AnnuleParam() {
    jeu_.RemiseAZero = false;
    nouvellePartie_ = false;
    Remplit(problemeSon_);
    Ferme();
}

void TOKBottomDlgParam::AnnuleScore() {
    // The names typed take effect as validated ones would, so that the players and the
    // roster line of the new game agree.
    Applique(EngagesNouvellePartie(NomsSaisis()));
}
