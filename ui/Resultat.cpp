// TPalmares: the hall of fame, the ranking of a finished game.
#include "Resultat.h"
#include "Textes.h"
#include "TextesJeu.h"
#include "Engages.h"
#include "Etat.h"
#include "Palmares.h"
#include "Pompe.h"

#include <QCoreApplication>

namespace {

// Paints a game's ranking onto one drawing surface, with an OK button to close the window. The
// constructor loads the pictures and has Formcreate make the surface, which must exist before
// anything is drawn. Affiche_Palmares then repaints the background and writes the rows from the
// game's ranking and totals, which it only reads. A click on OK may first replace the ranking with
// a congratulation.
constexpr int Largeur = 277, Hauteur = 276;

QFont PoliceSysteme() {
    QFont f = PolicePixels(QStringLiteral("System"), 13);
    f.setBold(true);
    return f;
}

} // namespace

TPalmares::TPalmares(QWidget *parent, const TEtatJeu &jeu)
    : TFenetreModale(
          parent, QCoreApplication::translate("TPalmares", "                           Palmarès"),
          QSize(Largeur, Hauteur), Aqua),
      jeu_(jeu) {
    Coupe = ImageRessource(QStringLiteral("Coupe"));
    chiffre = TListeImages(ImageRessource(QStringLiteral("chiffres")), 8, 13);
    Formcreate();
    Pixigne1 = new TPixigne(this);
    Pixigne1->Place(120, 235, ImageRessource(QStringLiteral("boite_ok_repos")),
                    ImageRessource(QStringLiteral("boite_ok_enfonce")));
    Pixigne1->OnClick = [this] { Pixigne1Click(); };
    Pixigne1->setAccessibleName(NomBouton(TNomBouton::OK));
    BoutonParDefaut(Pixigne1);
}

void TPalmares::Formcreate() {
    Surface = new Tmonimage(this, Largeur, Hauteur);
    TToile &toile = Surface->Canvas();
    toile.Crayon = Aqua;
    toile.Pinceau = Aqua;
    toile.Police = PoliceSysteme();
}

void TPalmares::Fond() {
    TToile &toile = Surface->Canvas();
    toile.Pinceau = Aqua;
    toile.RempliRect(0, 0, Largeur, Hauteur);
    toile.Dessine(120, 16, Coupe);
}

void TPalmares::Affiche_Palmares() {
    Fond();
    TToile &toile = Surface->Canvas();
    for (int i = 1; i <= MaxJoueurs; ++i) {
        // Rows stand 20 pixels apart: place 1 at y = 60, place 8 at y = 200, above the button at
        // 235.
        const int y = 40 + 20 * i;
        // The place number is drawn even when no name follows it.
        toile.Dessine(20, y, chiffre, i);
        if (!PlaceAvecNom(jeu_, i))
            continue;
        // Classement turns a place into a player's index, so the name and the total below must
        // both use j, not i.
        const auto j = static_cast<std::size_t>(jeu_.Classement[static_cast<std::size_t>(i)]);
        toile.CouleurTexte = Qt::black;
        toile.Texte(40, y, QString::fromStdString(DepuisLatin1(NomLisible(jeu_.Joueurs[j]))));
        // Right-aligned in three slots, leading zeros left out, as on the sheet.
        const int total = jeu_.Totaux[j];
        // A total of 305 gives 3, 0 and 5; 45 gives 0, 4 and 5. The slots hold three digits, so
        // the display covers totals up to 999.
        const int centaines = total / 100 % 10, dizaines = total % 100 / 10;
        if (centaines > 0)
            toile.Dessine(233, y, chiffre, centaines);
        // A zero in the tens is kept after hundreds, so 305 does not read as 3 5.
        if (dizaines > 0 || centaines > 0)
            toile.Dessine(241, y, chiffre, dizaines);
        toile.Dessine(249, y, chiffre, total % 10);
    }
}

void TPalmares::Pixigne1Click() {
    if (MeriteFelicitations(jeu_)) {
        // Wipes the rows first, so the message does not overlap the names.
        Fond();
        TToile &toile = Surface->Canvas();
        toile.CouleurTexte = Qt::black;
        toile.Texte(45, 90, TexteMessage(TMessage::Excellent));
        Delai(2000);
    }
    Ferme();
}

void TPalmares::Delai(std::uint16_t ms) { AttendMessages(ms); }
