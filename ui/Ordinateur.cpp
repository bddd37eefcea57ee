// The computer's turn, one step at a time: its glides, its take-over question, its moves of the
// dice.
#include "General.h"
#include "Etat.h"
#include "Glisse.h"
#include "Horloge.h"
#include "Pompe.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Strategie.h"
#include "Systeme.h"
#include "Tapis.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <functional>

namespace {
// Five hundred rounds of messages pass in about a millisecond on a machine of today, and in
// less on a faster one: a glide across the window could be over before the eye found it. A
// glide goes no faster than this on average; the clock's waits come in whole milliseconds, so
// it waits only once it is a whole one ahead.
constexpr double DureePasseMs = 1.0;

// Passes of Mouvement that may end with the wishes still unmet, each gliding on from where
// the last one stopped; then the throw goes ahead with the dice as they lie.
constexpr int RepetitionsMouvement = 8;

// A turn takes ten steps at most (1, 2, 3 three times over, then 4 and 5); a computer that has
// run this many steps without the sheet changing keeps missing its targets.
constexpr int EtapesSansMarqueMax = 60;

// The sheet as it stands: any score written changes it.
std::size_t EmpreinteFeuille() {
    std::size_t h = 1469;
    for (std::size_t l = 1; l <= NbLignesScore; ++l)
        for (std::size_t j = 1; j <= MaxJoueurs; ++j)
            h = h * 1000003u ^ std::hash<std::int32_t>{}(Jeu.Scores[l][j]);
    return h * 1000003u ^ (static_cast<std::size_t>(Jeu.JoueurCourant) << 8 | Jeu.NumTour);
}

// Every die lies where its wish wants it: aside when kept, on the mat when thrown.
bool VoeuxExauces() {
    for (std::size_t i = 1; i <= 5; ++i)
        if ((Jeu.DesAGarder[i] != 0) != (Jeu.DeDeCote[i] != 0))
            return false;
    return true;
}

// A person pressed the button during a glide: they may take the column over.
void DemandeRemplacement(TCadreGeneral &cadre) {
    // The press that asked is answered here, not played as a click afterwards.
    Souris().OublieAppuis();
    if (cadre.QuitterBox1()->Demande()) {
        Jeu.Joueurs[Jeu.JoueurCourant] = "XXX";
        Jeu.JeuAuto = false;
        cadre.Signale_joueur();
    }
}

// The pointer the computer draws where the desktop will not move the real one: an arrow
// whose tip is the point.
QPixmap DessinFleche() {
    QPixmap image(12, 19);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon contour{{0, 0}, {0, 15}, {4, 11}, {7, 18}, {9, 17}, {6, 10}, {11, 10}};
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(contour);
    return image;
}
} // namespace

void TCadreGeneral::Ordinateur() {
    // The turn is no longer the computer's (a person scored for it, a new game): the loop that
    // runs the steps must end, so JeuAuto goes down with it.
    if (!JoueurCourantEst("YAM") && Jeu.EtapeOrdi != 5) {
        Jeu.JeuAuto = false;
        CacheFlecheOrdi();
        return;
    }
    Jeu.JeuAuto = true;

    if (const std::size_t e = EmpreinteFeuille(); e != empreinteFeuille_) {
        empreinteFeuille_ = e;
        etapesSansMarque_ = 0;
    }
    if (++etapesSansMarque_ > EtapesSansMarqueMax) {
        // The computer keeps missing what it aims at: it hands its column to the person, as
        // the cup would, rather than play on without end.
        etapesSansMarque_ = 0;
        if (JoueurCourantEst("YAM"))
            Jeu.Joueurs[Jeu.JoueurCourant] = "XXX";
        Jeu.JeuAuto = false;
        Jeu.EtapeOrdi = 1;
        Signale_joueur();
        CacheFlecheOrdi();
        return;
    }

    // A file edited by hand may hold any step: the turn starts with a throw.
    if (Jeu.EtapeOrdi < 1 || Jeu.EtapeOrdi > 5)
        Jeu.EtapeOrdi = 1;
    // A turn resumed after a start has no chosen row yet: the computer decides again.
    if (Jeu.EtapeOrdi == 4 && (Jeu.LigneChoisie < 1 || Jeu.LigneChoisie > 14))
        Jeu.EtapeOrdi = 2;

    switch (Jeu.EtapeOrdi) {
    case 1:
        Deplace_Mouse(CibleGobelet.X, CibleGobelet.Y);
        // A take-over during the glide still throws, for the person, where the pointer is.
        LitSouris();
        Lance();
        Jeu.EtapeOrdi = Jeu.JeuAuto ? 2 : 1;
        break;
    case 2:
        Deplace_Mouse(CibleRepos.X, CibleRepos.Y);
        MontreCurseurAide();
        Reflexion(Jeu);
        Delai(2000);
        RetireCurseurAide();
        break;
    case 3:
        Mouvement();
        if (Jeu.JeuAuto)
            Jeu.EtapeOrdi = 1;
        else if (Jeu.EtapeOrdi != 1)
            Jeu.EtapeOrdi = 2;
        break;
    case 4: {
        const TPointFenetre cellule = CibleFeuille(Jeu.LigneChoisie, Jeu.JoueurCourant);
        Deplace_Mouse(cellule.X, cellule.Y);
        LitSouris();
        Affiche_Score();
        if (Jeu.JeuAuto)
            Jeu.EtapeOrdi = 5;
        else if (Jeu.EtapeOrdi != 1)
            Jeu.EtapeOrdi = 2;
        break;
    }
    case 5:
        Deplace_Mouse(CibleGobelet.X, CibleGobelet.Y);
        Jeu.JeuAuto = false;
        Jeu.EtapeOrdi = 1;
        break;
    default:
        break;
    }
    if (!Jeu.JeuAuto)
        CacheFlecheOrdi();
}

void TCadreGeneral::Deplace_Mouse(std::int32_t X, std::int32_t Y) {
    RestaureSiReduite(this);
    TPointFenetre depart;
    if (pointeurOrdi_) {
        depart = {pointeurOrdi_->x(), pointeurOrdi_->y()};
    } else {
        const QPoint p = mapFromGlobal(Souris().Position());
        depart = {p.x() + BordX, p.y() + BordY};
    }
    TGlisse glisse(depart, {X, Y});
    IHorloge &horloge = Horloge();
    const double debut = horloge.Maintenant();
    do {
        const TPointFenetre p = glisse.Passe();
        PoseSourisOrdi(QPoint(p.X, p.Y));
        // Only the computer's own column can be taken over: at the last step the turn has
        // passed on already, and the player who has it now is nobody's to rename.
        if (JoueurCourantEst("YAM") && (Souris().BoutonGauche() || Souris().PrendAppui()))
            DemandeRemplacement(*this);
        Delai(5);
        const double avance = debut + glisse.Passes() * DureePasseMs - horloge.Maintenant();
        if (avance >= 1)
            horloge.Attendre(avance);
    } while (!glisse.Arretee() && Jeu.JeuAuto && !Fermeture());
}

void TCadreGeneral::Mouvement() {
    for (int passe = 0; passe < RepetitionsMouvement && Jeu.JeuAuto && !Fermeture(); ++passe) {
        AppareilleVoeux(Jeu);
        for (int n = 1; n <= 5; ++n) {
            const std::optional<TCase> ancre = BlocDuDe(Jeu, n);
            if (!ancre)
                continue;
            const int c = ancre->Colonne, r = ancre->Ligne;
            const auto i = static_cast<std::size_t>(n);
            if (!Jeu.DesAGarder[i] && Jeu.Case(c - 1, r) == CaseGardee) {
                const TPointFenetre bac = CibleBac(n);
                Deplace_Mouse(bac.X, bac.Y);
                if (!Jeu.JeuAuto)
                    return;
                LitSouris();
                Repose();
            }
            if (Jeu.DesAGarder[i] && Jeu.Case(c - 1, r) == CaseSurTapis) {
                const TPointFenetre de = CibleDe(c, r);
                Deplace_Mouse(de.X, de.Y);
                if (!Jeu.JeuAuto)
                    return;
                LitSouris();
                Efface();
            }
        }
        if (VoeuxExauces())
            return;
    }
}

void TCadreGeneral::PoseSourisOrdi(QPoint fenetre) {
    if (!pointeurOrdi_ && Souris().DeplacementsVisibles()) {
        const QPoint ecran = mapToGlobal(fenetre - QPoint(BordX, BordY));
        Souris().Deplace(ecran);
        if (Souris().Position() == ecran)
            return;
        // The desktop keeps its pointer to itself: from now on the computer shows its own.
    }
    pointeurOrdi_ = fenetre;
    if (!flecheOrdi_) {
        auto *fleche = new QLabel(this);
        fleche->setPixmap(DessinFleche());
        fleche->resize(fleche->pixmap().size());
        fleche->setAttribute(Qt::WA_TransparentForMouseEvents);
        flecheOrdi_ = fleche;
    }
    flecheOrdi_->move(fenetre - QPoint(BordX, BordY));
    flecheOrdi_->raise();
    flecheOrdi_->show();
}

void TCadreGeneral::CacheFlecheOrdi() {
    if (flecheOrdi_)
        flecheOrdi_->hide();
}
