// TVueTapis: the dice on the main window's mat and in its tray, and the frames of the throw.
#include "VueTapis.h"
#include "Couleurs.h"
#include "Disposition.h"
#include "Etat.h"

// Paints dice and cup from a state it holds by const reference, so the caller must update that
// state before asking for a drawing. Vert wipes an area and Face draws one die, and most of the
// other methods combine the two, wiping first.
TVueTapis::TVueTapis(TToile &toile, const TEtatJeu &jeu) : toile_(toile), jeu_(jeu) {
    ListeDes = TListeImages(ImageRessource(QStringLiteral("des")), 45, 41);
    GodetPlein = ImageRessource(QStringLiteral("GodetPlein"));
}

void TVueTapis::Vert(int Haut, int Gauche, int Bas, int Droite) {
    RemplitCode(toile_, Haut, Gauche, Bas, Droite, 2);
}

// n is the die's number, not its face: if die 2 shows 5, frame 4 is drawn.
void TVueTapis::Face(int x, int y, int n) {
    toile_.Dessine(x, y, ListeDes, jeu_.Des[static_cast<std::size_t>(n)].Valeur - 1);
}

void TVueTapis::DessineEtape(const TEtapeAnimation &etape) {
    // The first picture may have nothing to wipe, hence the test.
    if (const auto &r = etape.AEffacer)
        Vert(r->Haut, r->Gauche, r->Bas, r->Droite);
    toile_.Dessine(etape.X, etape.Y, ListeDes, etape.Image());
}

void TVueTapis::Place_des() {
    for (const TDeSurTapis &de : DesSurTapis(jeu_))
        Face(XDe(de.Ancre.Colonne), YDe(de.Ancre.Ligne), de.n);
}

void TVueTapis::EffaceTapis() {
    Vert(HautTapis, GaucheTapis(jeu_.NbJoueurs), BasTapis, DroiteTapis);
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

// Draws occupied slots only and wipes nothing, so a slot emptied since keeps its old picture until
// Videbac or MontreDeRepose.
void TVueTapis::MontreDesDeCote() {
    for (int i = 1; i <= 5; ++i)
        if (jeu_.DeDeCote[static_cast<std::size_t>(i)])
            Face(XBac(i), YBac, i);
}

void TVueTapis::MontreGobeletPlein() { toile_.Dessine(XGobelet, YGobelet, GodetPlein); }

void TVueTapis::Range_des() {
    EffaceTapis();
    Videbac();
    Place_des();
}

// Paint only: DeDeCote keeps its values.
void TVueTapis::Videbac() { Vert(HautBac, GaucheCaseBac(1), BasBac, DroiteTapis); }
