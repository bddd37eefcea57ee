// TQuitterBox: the two buttons shared by the quit box and the replace-YAM box.
#include "Quitter.h"
#include "Textes.h"
#include "TextesJeu.h"
#include "Toile.h"

#include <QApplication>
#include <QLabel>

namespace {
// The line of the question under the buttons, which stay where they were.
constexpr int HauteurQuestion = 17;
} // namespace

TQuitterBox::TQuitterBox(QWidget *parent, const QString &titre)
    : TFenetreModale(parent, titre, QSize(118, 47 + HauteurQuestion), CouleurTitreActif()) {
    setFont(PolicePixels(QStringLiteral("MS Sans Serif"), 24));
    Question = new QLabel(titre, this);
    Question->setFont(PolicePoints(QStringLiteral("MS Sans Serif"), 8));
    Question->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = Question->palette();
    // The label sits on the colour of an active title, so its text takes the palette's
    // highlighted-text colour instead of the ordinary window text.
    pal.setColor(QPalette::WindowText,
                 QApplication::palette().color(QPalette::Active, QPalette::HighlightedText));
    Question->setPalette(pal);
    Question->setGeometry(0, 46, 118, HauteurQuestion - 1);
    PixigneOK = new TPixigne(this);
    PixigneOK->Place(10, 8, ImageRessource(QStringLiteral("boite_ok_repos")),
                     ImageRessource(QStringLiteral("boite_ok_enfonce")));
    PixigneOK->OnClick = [this] { Sortir(); };
    PixigneAnnule = new TPixigne(this);
    PixigneAnnule->Place(72, 8, ImageRessource(QStringLiteral("boite_annule_repos")),
                         ImageRessource(QStringLiteral("boite_annule_enfonce")));
    PixigneAnnule->OnClick = [this] { echap(); };
    PixigneOK->setAccessibleName(NomBouton(TNomBouton::Oui));
    PixigneAnnule->setAccessibleName(NomBouton(TNomBouton::Non));
    // Enter therefore answers yes, and the focus starts on OK since no other first control is
    // given.
    BoutonParDefaut(PixigneOK);
}

bool TQuitterBox::Demande() {
    // A box shown again must not start from an earlier yes: during exec() only Sortir sets the
    // answer to true.
    oui_ = false;
    exec();
    return oui_;
}

void TQuitterBox::Sortir() {
    // Set before Ferme, because Demande reads the answer as soon as exec() returns.
    oui_ = true;
    Ferme();
}

void TQuitterBox::echap() {
    oui_ = false;
    Ferme();
}
