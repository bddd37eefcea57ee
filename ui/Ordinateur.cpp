// The computer's turn, one step at a time: its glides, its take-over question, its moves of the
// dice.
#include "General.h"
#include "Etat.h"
#include "Glisse.h"
#include "Horloge.h"
#include "Ordinateur.h"
#include "Pompe.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Strategie.h"
#include "Systeme.h"
#include "Tapis.h"
#include "Tour.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <vector>

namespace {
// A glide's pace is the clock's: 500 pixels in 0.6 s, on any machine, loaded or not.
constexpr double DureePasseMs = 1.2;
// Between two frames of the screen nothing of a glide can be seen: the passes whose time has
// come are made at once, and the glide sleeps till the next frame, handling what arrives.
constexpr double TrameMs = 1000.0 / 60;

// A person pressed the button during a glide: they may take the column over.
void DemandeRemplacement(TCadreGeneral &cadre) {
    // The press that asked is answered here, not played as a click afterwards.
    Souris().OublieAppuis();
    if (cadre.QuitterBox1()->Demande()) {
        PrendColonneOrdi(Jeu, false);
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
    if (!OrdinateurJoue(Jeu)) {
        CacheFlecheOrdi();
        return;
    }
    if (veilleOrdi_.Egare(Jeu)) {
        // The computer keeps missing what it aims at: it has handed its column to the person
        // rather than play on without end.
        Signale_joueur();
        CacheFlecheOrdi();
        return;
    }

    const TPasOrdi pas = PasOrdi(Jeu);
    switch (pas.Etape) {
    case EtapeLancer:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        // A take-over during the glide still throws, for the person, where the pointer is.
        LitSouris();
        Lance();
        break;
    case EtapeReflechir:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        MontreCurseurAide();
        PenseOrdi(Jeu);
        Delai(PauseReflexionMs);
        RetireCurseurAide();
        break;
    case EtapeBouger:
        Mouvement();
        break;
    case EtapeMarquer:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        LitSouris();
        Affiche_Score();
        break;
    case EtapeRetour:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        break;
    }
    FinPasOrdi(Jeu, pas.Etape);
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
    std::vector<QPoint> points;
    for (;;) {
        // Every pass whose time has come, and always one.
        const auto dues = static_cast<int>((horloge.Maintenant() - debut) / DureePasseMs) + 1;
        points.clear();
        do {
            const TPointFenetre p = glisse.Passe();
            points.emplace_back(p.X, p.Y);
        } while (glisse.Passes() < dues && !glisse.Arretee());
        PoseSourisOrdi(points);
        // Only the computer's own column can be taken over: at the last step the turn has
        // passed on already, and the player who has it now is nobody's to rename.
        if (JoueurCourantEst(NomOrdinateur) && (Souris().BoutonGauche() || Souris().PrendAppui()))
            DemandeRemplacement(*this);
        TraiteMessages();
        if (glisse.Arretee() || !Jeu.JeuAuto || Fermeture())
            break;
        horloge.Attendre(TrameMs);
    }
    // The last passes take their time as well: a glide lasts its length at the clock's pace.
    const double reste = debut + glisse.Passes() * DureePasseMs - horloge.Maintenant();
    if (reste > 0)
        horloge.Attendre(reste);
}

void TCadreGeneral::Mouvement() {
    for (int passe = 0; passe < RepetitionsMouvement && Jeu.JeuAuto && !Fermeture(); ++passe) {
        AppareilleVoeux(Jeu);
        for (int n = 1; n <= 5; ++n) {
            const std::optional<TDeplacementDe> deplacement = DeplacementDe(Jeu, n);
            if (!deplacement)
                continue;
            Deplace_Mouse(deplacement->Cible.X, deplacement->Cible.Y);
            if (!Jeu.JeuAuto)
                return;
            LitSouris();
            if (deplacement->Ecarter)
                Efface();
            else
                Repose();
        }
        if (VoeuxExauces(Jeu))
            return;
    }
}

void TCadreGeneral::PoseSourisOrdi(const std::vector<QPoint> &fenetre) {
    if (!pointeurOrdi_ && Souris().DeplacementsVisibles()) {
        std::vector<QPoint> ecran;
        ecran.reserve(fenetre.size());
        for (QPoint p : fenetre)
            ecran.push_back(mapToGlobal(p - QPoint(BordX, BordY)));
        Souris().Parcourt(ecran);
        if (Souris().Position() == ecran.back())
            return;
        // The desktop keeps its pointer to itself: from now on the computer shows its own.
    }
    pointeurOrdi_ = fenetre.back();
    if (!flecheOrdi_) {
        auto *fleche = new QLabel(this);
        fleche->setPixmap(DessinFleche());
        fleche->resize(fleche->pixmap().size());
        fleche->setAttribute(Qt::WA_TransparentForMouseEvents);
        flecheOrdi_ = fleche;
    }
    flecheOrdi_->move(fenetre.back() - QPoint(BordX, BordY));
    flecheOrdi_->raise();
    flecheOrdi_->show();
}

void TCadreGeneral::CacheFlecheOrdi() {
    if (flecheOrdi_)
        flecheOrdi_->hide();
}
