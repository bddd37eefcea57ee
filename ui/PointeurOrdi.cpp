// TPointeurOrdi: the computer's pointer over the main window: its glides, and its own arrow.
#include "PointeurOrdi.h"
#include "Disposition.h"
#include "Fermeture.h"
#include "Glisse.h"
#include "Horloge.h"
#include "Pompe.h"
#include "Souris.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QWidget>

namespace {
// A glide's pace is the clock's: 500 pixels in 0.6 s, on any machine, loaded or not.
constexpr double DureePasseMs = 1.2;
// Between two frames of the screen nothing of a glide can be seen: the passes whose time has
// come are made at once, and the glide sleeps till the next frame, handling what arrives.
constexpr double TrameMs = 1000.0 / 60;

// An arrow whose tip is the point.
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

TPointeurOrdi::TPointeurOrdi(QWidget &fenetre, std::function<bool()> joue)
    : fenetre_(fenetre), joue_(std::move(joue)) {}

void TPointeurOrdi::Glisse(std::int32_t X, std::int32_t Y,
                           const std::function<void()> &aChaqueTrame) {
    TPointFenetre depart;
    if (position_) {
        depart = {position_->x(), position_->y()};
    } else {
        const QPoint p = fenetre_.mapFromGlobal(Souris().Position());
        depart = {p.x() + BordX, p.y() + BordY};
    }
    TGlisse glisse(depart, {X, Y});
    IHorloge &horloge = Horloge();
    const double debut = horloge.Maintenant();
    std::vector<QPoint> points;
    for (bool premiere = true;; premiere = false) {
        // Every pass whose time has come, and always one.
        const auto dues = static_cast<int>((horloge.Maintenant() - debut) / DureePasseMs) + 1;
        points.clear();
        do {
            const TPointFenetre p = glisse.Passe();
            points.emplace_back(p.X, p.Y);
        } while (glisse.Passes() < dues && !glisse.Arretee());
        Pose(points, premiere);
        if (aChaqueTrame)
            aChaqueTrame();
        TraiteMessages();
        if (glisse.Arretee() || !joue_() || Fermeture())
            break;
        horloge.Attendre(TrameMs);
    }
    // The last passes take their time as well: a glide lasts its length at the clock's pace.
    const double reste = debut + glisse.Passes() * DureePasseMs - horloge.Maintenant();
    if (reste > 0)
        horloge.Attendre(reste);
}

void TPointeurOrdi::Pose(const std::vector<QPoint> &fenetre, bool verifier) {
    if (!position_ && Souris().DeplacementsVisibles()) {
        std::vector<QPoint> ecran;
        ecran.reserve(fenetre.size());
        for (QPoint p : fenetre)
            ecran.push_back(fenetre_.mapToGlobal(p - QPoint(BordX, BordY)));
        Souris().Parcourt(ecran);
        // Read back at a glide's first frame only: each read waits for the display server, and
        // a desktop that takes one move takes the others.
        if (!verifier || Souris().Position() == ecran.back())
            return;
        // The desktop keeps its pointer to itself: from now on the computer shows its own.
    }
    position_ = fenetre.back();
    if (!fleche_) {
        auto *fleche = new QLabel(&fenetre_);
        fleche->setPixmap(DessinFleche());
        fleche->resize(fleche->pixmap().size());
        fleche->setAttribute(Qt::WA_TransparentForMouseEvents);
        fleche_ = fleche;
    }
    fleche_->move(fenetre.back() - QPoint(BordX, BordY));
    fleche_->raise();
    fleche_->show();
}

void TPointeurOrdi::Cache() {
    if (fleche_)
        fleche_->hide();
}
