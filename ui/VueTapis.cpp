// TVueTapis: the dice on the main window's mat and in its tray, and the throw's animation.
#include "VueTapis.h"
#include "Couleurs.h"
#include "Disposition.h"
#include "Etat.h"
#include "Fermeture.h"
#include "Hasard.h"
#include "Lancer.h"
#include "Pompe.h"

TVueTapis::TVueTapis(TToile &toile) : toile_(toile) {
    ListeDes = TListeImages(ImageRessource(QStringLiteral("des")), 45, 41);
    GodetPlein = ImageRessource(QStringLiteral("GodetPlein"));
}

void TVueTapis::Vert(int Haut, int Gauche, int Bas, int Droite) {
    RemplitCode(toile_, Haut, Gauche, Bas, Droite, 2);
}

void TVueTapis::Face(int x, int y, int n) {
    toile_.Dessine(x, y, ListeDes, Jeu.Des[static_cast<std::size_t>(n)].Valeur - 1);
}

void TVueTapis::Lance_Des() {
    Jeu.DesEnMouvement = true;
    TAnimation a = DebutLancer(Jeu, Hasard());
    while (const auto etape = EtapeSuivante(Jeu, a, Hasard())) {
        AttendMessages(etape->AttenteMs);
        // Closing cuts the throw short: nothing more is drawn.
        if (Fermeture())
            break;
        if (const auto &r = etape->AEffacer)
            Vert(r->Haut, r->Gauche, r->Bas, r->Droite);
        toile_.Dessine(etape->X, etape->Y, ListeDes, etape->Image());
    }
    if (!Fermeture())
        PlaceDesGardes(Jeu, Hasard());
    Jeu.DesEnMouvement = false;
}

void TVueTapis::Place_des() {
    for (const TDeSurTapis &de : DesSurTapis(Jeu))
        Face(XDe(de.Ancre.Colonne), YDe(de.Ancre.Ligne), de.n);
}

void TVueTapis::EffaceTapis() {
    Vert(HautTapis, GaucheTapis(Jeu.NbJoueurs), BasTapis, DroiteTapis);
}

void TVueTapis::MontreDeEcarte(const TDeSurTapis &de) {
    const int c = de.Ancre.Colonne, r = de.Ancre.Ligne;
    Vert(YDe(r), XDe(c), YDe(r) + HauteurDe, XDe(c) + LargeurDe);
    Face(XBac(de.n), YBac, de.n);
}

void TVueTapis::MontreDeRepose(const TDeSurTapis &de) {
    Vert(HautBac, GaucheCaseBac(de.n), BasBac, DroiteCaseBac(de.n));
    Face(XDe(de.Ancre.Colonne), YDe(de.Ancre.Ligne), de.n);
}

void TVueTapis::MontreDesDeCote() {
    for (int i = 1; i <= 5; ++i)
        if (Jeu.DeDeCote[static_cast<std::size_t>(i)])
            Face(XBac(i), YBac, i);
}

void TVueTapis::MontreGobeletPlein() { toile_.Dessine(XGobelet, YGobelet, GodetPlein); }

void TVueTapis::Range_des() {
    RangeDes(Jeu);
    EffaceTapis();
    Videbac();
    Place_des();
}

void TVueTapis::Videbac() {
    Vert(HautBac, GaucheCaseBac(1), BasBac, DroiteTapis);
    for (std::size_t i = 1; i <= 5; ++i)
        Jeu.DeDeCote[i] = 0;
}
