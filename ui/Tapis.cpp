// The dice: the throw and its animation, the dice on the mat and in the tray.
#include "Bruits.h"
#include "Etat.h"
#include "General.h"
#include "Hasard.h"
#include "Info.h"
#include "Lancer.h"
#include "Pompe.h"
#include "Tapis.h"
#include "Tour.h"

// Runs one throw from press to count. Lance raises a flag while DerouleLancer opens the turn,
// plays the sound, animates through Lance_Des and counts, then handles the presses that were held
// back. Efface and Repose move one die between mat and tray, and Range_des gathers them. The
// engine functions change the shared Jeu first, and the drawing then reads it. Since waits let the
// program close, Fermeture is tested after them.
void TCadreGeneral::Lance() {
    {
        // The parameters and quit buttons pressed meanwhile wait for the throw to be counted.
        Jeu.JetEnCours = true;
        // The destructor lowers the flag on every return path of DerouleLancer. The inner block
        // ends before JoueAppuisDifferes, so the held presses run with the flag already down.
        struct FinDuJet {
            ~FinDuJet() { Jeu.JetEnCours = false; }
        } fin;
        DerouleLancer();
    }
    JoueAppuisDifferes();
}

void TCadreGeneral::DerouleLancer() {
    if (NouvelleFeuilleDue(Jeu))
        InitTableau(false);
    if (Jeu.NumLancer == LancersEpuises)
        return;
    // The program may close during any wait below: the throw then stops where it is.
    const auto fermee = [] {
        if (!Fermeture())
            return false;
        Jeu.LancerEnCours = false;
        return true;
    };
    if (Jeu.JeuAuto) {
        // The OK button steps aside so that the full cup shows at its place for a second. It is
        // put back before the closing test.
        PixigneOK->move(XGobeletCache, PixigneOK->y());
        DessineImage(XGobelet, YGobelet, GodetPlein);
        Delai(1000);
        PixigneOK->move(XGobelet, PixigneOK->y());
        if (fermee())
            return;
    }
    const TOuvertureJet ouverture = OuvreJet(Jeu);
    if (ouverture.NouveauTour)
        Videbac();
    // A message ends the attempt before any die rolls, so nothing is counted.
    if (ouverture.Message) {
        AfficheMessage(QString::fromUtf8(ouverture.Message));
        Jeu.LancerEnCours = false;
        return;
    }
    Fill_Rect(HautTapis, GaucheTapis(Jeu.NbJoueurs), BasTapis, DroiteTapis, 2);
    Jeu.FichierSon = "ivolane.wav";
    if (Jeu.OptionSons && Bruitage()->SortieDisponible()) {
        Bruitage()->Envoi();
        Delai(800);
    }
    // The piece loads while the dice roll, out of the window's way.
    if (Jeu.OptionMusique && Jeu.MusiqueArretee)
        Bruitage()->PrepareMusique("ivolane.mid");
    if (!Fermeture())
        Lance_Des();
    if (Jeu.OptionSons)
        Bruitage()->Arrete();
    if (fermee())
        return;
    Bruitage()->Test2();
    if (Jeu.OptionMusique && Jeu.MusiqueArretee && Bruitage()->SortieDisponible()) {
        Jeu.FichierMusique = "ivolane.mid";
        Bruitage()->Envoi2();
    }
    // Reached only when the dice finished rolling: a throw cut by closing returns above and stays
    // uncounted.
    CompteJet(Jeu);
    PlaceVisage();
    Jeu.LancerEnCours = false;
    // The computer may be the one to play on.
    Reveille();
}

void TCadreGeneral::Lance_Des() {
    Jeu.DesEnMouvement = true;
    TAnimation a = DebutLancer(Jeu, Hasard());
    while (const auto etape = EtapeSuivante(Jeu, a, Hasard())) {
        Delai(etape->AttenteMs);
        // Closing cuts the throw short: nothing more is drawn.
        if (Fermeture())
            break;
        if (const auto &r = etape->AEffacer)
            Fill_Rect(r->Haut, r->Gauche, r->Bas, r->Droite, 2);
        DessineListe(etape->X, etape->Y, ListeDes, etape->Image());
    }
    // The loop ends either when no step is left or on closing, and only the first places the kept
    // dice. The moving flag falls in both cases.
    if (!Fermeture())
        PlaceDesGardes(Jeu, Hasard());
    Jeu.DesEnMouvement = false;
}

void TCadreGeneral::Place_des() {
    // Frames count from 0 and faces from 1: a die showing 4 uses frame 3.
    for (const TDeSurTapis &de : DesSurTapis(Jeu))
        DessineListe(XDe(de.Ancre.Colonne), YDe(de.Ancre.Ligne), ListeDes,
                     Jeu.Des[static_cast<std::size_t>(de.n)].Valeur - 1);
}

void TCadreGeneral::Efface() {
    LitSouris();
    const TGesteDe geste = PrendDe(Jeu, Jeu.SourisX, Jeu.SourisY);
    // The message and Fait are tested separately, so a gesture can do both.
    if (geste.Message)
        AfficheMessage(QString::fromUtf8(geste.Message));
    if (!geste.Fait)
        return;
    const TDeSurTapis &de = geste.De;
    const int c = de.Ancre.Colonne, r = de.Ancre.Ligne;
    // Fill_Rect takes top, left, bottom, right, so y comes first, while DessineListe takes x
    // first.
    Fill_Rect(YDe(r), XDe(c), YDe(r) + HauteurDe, XDe(c) + LargeurDe, 2);
    DessineListe(XBac(de.n), YBac, ListeDes, Jeu.Des[static_cast<std::size_t>(de.n)].Valeur - 1);
}

void TCadreGeneral::Repose() {
    LitSouris();
    const TGesteDe geste = RendDe(Jeu, Jeu.SourisX, Jeu.SourisY);
    if (geste.Message)
        AfficheMessage(QString::fromUtf8(geste.Message));
    if (!geste.Fait)
        return;
    const int n = geste.De.n;
    const TCase &ancre = geste.De.Ancre;
    Fill_Rect(HautBac, GaucheCaseBac(n), BasBac, DroiteCaseBac(n), 2);
    DessineListe(XDe(ancre.Colonne), YDe(ancre.Ligne), ListeDes,
                 Jeu.Des[static_cast<std::size_t>(n)].Valeur - 1);
}

// The dice are drawn last, because the green fill would cover them.
void TCadreGeneral::Range_des() {
    RangeDes(Jeu);
    Fill_Rect(HautTapis, GaucheTapis(Jeu.NbJoueurs), BasTapis, DroiteTapis, 2);
    Videbac();
    Place_des();
}

// Besides painting the tray from its first slot to the mat's right edge, this clears slots 1 to 5
// of DeDeCote in the state.
void TCadreGeneral::Videbac() {
    Fill_Rect(HautBac, GaucheCaseBac(1), BasBac, DroiteTapis, 2);
    for (std::size_t i = 1; i <= 5; ++i)
        Jeu.DeDeCote[i] = 0;
}
