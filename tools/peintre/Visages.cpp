// The players' faces, the oval shown when a row must be chosen, and the trophy.
#include "Peintre.h"

#include <QPainterPath>

#include <cmath>

namespace peintre {

namespace {

// Paints the face strip, the oval and the trophy, each into a transparent picture of its own.
// Eight of the faces come from Portrait records: UnPortrait passes each one through Cheveux,
// Buste, Visage and Cheveux again on a single painter, and what is painted later hides what lies
// beneath. Neutre and Ordinateur draw their whole face themselves. Tetes then sets the finished
// faces side by side in cells of L by H pixels. The drawing coordinates are fixed numbers chosen
// for that cell, so changing L or H resizes the cells but not the faces.
constexpr int L = 28, H = 26;
const QColor Peau(248, 208, 172);
const QColor ContourPeau(176, 120, 88);
const QColor Yeux(40, 32, 40);

// What sets one face apart from another. Tetes fills these records by position, so moving a field
// means reordering every row there: two exchanged bools would still compile and quietly swap
// features.
struct Portrait {
    QColor cheveux;
    QColor habit;
    bool longs;  // hair falling to the shoulders
    double raie; // how low the hair comes on the forehead
    bool moustache;
    bool barbe;
    bool lunettes;
    bool chignon;
    bool boucles;
};

// The head's box, centred on x 14, the middle of the cell. The head, the beard's outer edge and
// the hair cap follow it; the eyes, mouth, glasses and hairline have their own coordinates and
// must be moved by hand.
const QRectF Tete(6.5, 3.5, 15, 18);

// An ellipse as a path, so that shapes can be cut out of one another with the path's minus
// operator.
QPainterPath Ellipse(const QRectF &r) {
    QPainterPath c;
    c.addEllipse(r);
    return c;
}

// Only the top of the shoulders shows: the ellipse runs from y 21 to 35 and the picture ends at
// 26. The neck starts at y 18, inside the head that Visage paints next, so no gap opens under the
// chin.
void Buste(QPainter &p, const Portrait &v) {
    p.setPen(QPen(Nuance(v.habit, 0.6), 0.8));
    p.setBrush(v.habit);
    p.drawEllipse(QRectF(2.5, 21, 23, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Nuance(Peau, 0.93));
    p.drawRect(QRectF(11.5, 18, 5, 4.5));
}

void Visage(QPainter &p, bool feminin, const Portrait &v) {
    p.setPen(QPen(ContourPeau, 0.8));
    p.setBrush(Peau);
    p.drawEllipse(Tete);
    // Eyes, brows, nose, mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(Yeux);
    // The eyes mirror each other about x 14, as do the brows and the lenses: 11.4 and 16.6 are
    // both 2.6 away from it.
    p.drawEllipse(QPointF(11.4, 12.6), 1.05, 1.25);
    p.drawEllipse(QPointF(16.6, 12.6), 1.05, 1.25);
    p.setPen(QPen(Nuance(v.cheveux, 0.8), feminin ? 0.7 : 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 10.2), QPointF(12.6, 10.0));
    p.drawLine(QPointF(15.4, 10.0), QPointF(18.2, 10.2));
    if (feminin) {
        p.setPen(QPen(Yeux, 0.6));
        p.drawLine(QPointF(10.0, 11.6), QPointF(9.4, 11.0));
        p.drawLine(QPointF(18.0, 11.6), QPointF(18.6, 11.0));
    }
    p.setPen(QPen(Nuance(ContourPeau, 1.1), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 13.5), QPointF(13.4, 15.6));
    p.drawLine(QPointF(13.4, 15.6), QPointF(14.4, 15.8));
    QPainterPath bouche;
    bouche.moveTo(11.6, 17.6);
    // The curve goes only halfway to its control point: the mouth's lowest point is y 18.6, not
    // 19.6.
    bouche.quadTo(14, 19.6, 16.4, 17.6);
    p.setPen(QPen(feminin ? QColor(200, 40, 60) : QColor(150, 70, 60), feminin ? 1.3 : 0.9,
                  Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bouche);
    if (v.moustache) {
        p.setPen(QPen(v.cheveux, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.8, 16.9), QPointF(16.2, 16.9));
    }
    if (v.barbe) {
        // A crescent: the head less a narrower, higher ellipse, which leaves hair along the jaw
        // that thins out up the cheeks. The second cut clears the mouth, already painted by now.
        // At x 14 the beard runs from y 19.8 to the chin at 21.5.
        QPainterPath barbe = Ellipse(Tete) - Ellipse(QRectF(7.5, 1.5, 13, 17.8));
        barbe -= Ellipse(QRectF(11.2, 16.2, 5.6, 3.4));
        p.setPen(Qt::NoPen);
        p.setBrush(v.cheveux);
        p.drawPath(barbe);
    }
    if (v.lunettes) {
        // The lenses are mostly transparent, so the eyes painted before them show through.
        p.setBrush(QColor(200, 230, 255, 70));
        p.setPen(QPen(QColor(30, 30, 30), 0.8));
        p.drawEllipse(QPointF(11.3, 12.6), 2.4, 2.1);
        p.drawEllipse(QPointF(16.7, 12.6), 2.4, 2.1);
        p.drawLine(QPointF(13.7, 12.4), QPointF(14.3, 12.4));
    }
}

// Called twice for each portrait: with devant false before the bust and head, for the hair that
// hangs behind them, then with devant true for the cap over the forehead. Pen and brush are set
// anew because Buste and Visage leave their own on the painter.
void Cheveux(QPainter &p, const Portrait &v, bool devant) {
    p.setPen(QPen(Nuance(v.cheveux, 0.7), 0.7));
    p.setBrush(v.cheveux);
    if (!devant) {
        if (v.longs)
            p.drawRoundedRect(QRectF(4.5, 3, 19, 20), 7, 7);
        // The cap painted later reaches up to y 2 and hides the knot's lower part, so the bun
        // peeps out above the head.
        if (v.chignon)
            p.drawEllipse(QRectF(9.5, 0.3, 9, 5.5));
        if (v.boucles)
            for (double x : {5.0, 7.5, 20.5, 23.0})
                for (double y : {8.0, 12.0, 16.0, 20.0})
                    p.drawEllipse(QPointF(x, y), 2.4, 2.4);
        return;
    }
    // The hair over the head, down the temples, with a curved hairline.
    QPainterPath calotte = Ellipse(Tete.adjusted(-1, -1.5, 1, 0));
    // Everything below raie + 4 is cut off, which ends the hair at the temples.
    QPainterPath bas;
    bas.addRect(QRectF(0, v.raie + 4, L, H));
    calotte -= bas;
    // This ellipse bares the face and curves the hairline. With raie 8 the hair stops at y 7 in
    // the middle of the forehead and comes down to y 12 at the sides; a larger raie lowers both.
    calotte -= Ellipse(QRectF(8, v.raie - 1, 12, 13));
    p.drawPath(calotte);
    if (v.boucles)
        for (double x : {8.0, 11.5, 15.0, 18.5})
            p.drawEllipse(QPointF(x, 4.3), 2.3, 2.0);
}

// The order of the four calls is what makes the layers: long hair passes behind the shoulders, and
// the front hair lies over the brow.
QImage UnPortrait(const Portrait &v, bool feminin) {
    QImage image = ToileVide(L, H);
    QPainter p(&image);
    Lisser(p);
    p.setClipRect(0, 0, L, H);
    Cheveux(p, v, false);
    Buste(p, v);
    Visage(p, feminin, v);
    Cheveux(p, v, true);
    return image;
}

QImage Neutre() {
    QImage image = ToileVide(L, H);
    QPainter p(&image);
    Lisser(p);
    // The gradient's centre is up and left of the disc's own, (14, 13), which makes the disc look
    // lit from that side.
    QRadialGradient soleil(QPointF(11, 9), 14);
    soleil.setColorAt(0, QColor(255, 244, 140));
    soleil.setColorAt(1, QColor(240, 190, 30));
    p.setPen(QPen(QColor(170, 120, 10), 1.0));
    p.setBrush(soleil);
    p.drawEllipse(QRectF(2.5, 1.5, 23, 23));
    p.setPen(Qt::NoPen);
    p.setBrush(Yeux);
    p.drawEllipse(QRectF(9, 8, 3, 4.5));
    p.drawEllipse(QRectF(16, 8, 3, 4.5));
    p.setPen(QPen(Yeux, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 17.5), QPointF(18.5, 17.5));
    return image;
}

QImage Ordinateur() {
    QImage image = ToileVide(L, H);
    QPainter p(&image);
    Lisser(p);
    // Stand and foot.
    p.setPen(QPen(QColor(70, 70, 80), 0.8));
    p.setBrush(QColor(150, 152, 160));
    // The stand goes first: its top, at y 19.5, slips under the case, which ends at y 20.
    p.drawRect(QRectF(11.5, 19.5, 5, 3));
    p.drawRoundedRect(QRectF(6.5, 22.5, 15, 3), 1.5, 1.5);
    // Case and screen.
    QLinearGradient coque(QPointF(0, 1), QPointF(0, 20));
    coque.setColorAt(0, QColor(226, 228, 234));
    coque.setColorAt(1, QColor(168, 170, 180));
    p.setBrush(coque);
    p.drawRoundedRect(QRectF(1.5, 0.5, 25, 19.5), 2.5, 2.5);
    QLinearGradient ecran(QPointF(0, 3), QPointF(0, 17));
    ecran.setColorAt(0, QColor(40, 90, 200));
    ecran.setColorAt(1, QColor(16, 36, 110));
    p.setPen(QPen(QColor(40, 40, 60), 0.8));
    p.setBrush(ecran);
    p.drawRect(QRectF(4, 3, 20, 14));
    // The computer's face on its screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 255, 200));
    p.drawRect(QRectF(9, 6.5, 2.5, 3));
    p.drawRect(QRectF(16.5, 6.5, 2.5, 3));
    QPainterPath sourire;
    sourire.moveTo(9, 12);
    sourire.quadTo(14, 16.2, 19, 12);
    p.setPen(QPen(QColor(140, 255, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sourire);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 220, 90));
    p.drawEllipse(QPointF(22.8, 18.3), 0.8, 0.8);
    return image;
}

} // namespace

QImage Tetes() {
    // Hair, clothes and features, so that every face is told apart at a glance.
    const Portrait hommes[4] = {
        {QColor(110, 66, 30), QColor(50, 90, 200), false, 8.0, false, false, false, false, false},
        {QColor(30, 26, 26), QColor(200, 40, 40), false, 7.5, true, false, false, false, false},
        {QColor(236, 196, 80), QColor(40, 150, 70), false, 8.5, false, false, true, false, false},
        {QColor(150, 140, 130), QColor(120, 80, 50), false, 6.5, false, true, false, false, false},
    };
    const Portrait femmes[4] = {
        {QColor(244, 206, 90), QColor(236, 110, 170), true, 9.0, false, false, false, false, false},
        {QColor(120, 60, 30), QColor(140, 70, 190), true, 9.0, false, false, false, false, false},
        {QColor(34, 28, 34), QColor(0, 150, 160), false, 8.5, false, false, false, true, false},
        {QColor(200, 80, 30), QColor(250, 150, 30), false, 8.5, false, false, false, false, true},
    };
    QImage feuille = ToileVide(11 * L, H);
    QPainter p(&feuille);
    // Face 0 covers the area with the table's green.
    p.fillRect(0, 0, L, H, QColor(0, 171, 0));
    // Men take cells 1 to 4 and women 5 to 8; femmes[2], for example, lands in cell 7, at x 196.
    // The flag changes only the brows, lashes and mouth, since the hair comes from the record.
    for (int i = 0; i < 4; ++i) {
        p.drawImage((1 + i) * L, 0, UnPortrait(hommes[i], false));
        p.drawImage((5 + i) * L, 0, UnPortrait(femmes[i], true));
    }
    p.drawImage(9 * L, 0, Neutre());
    p.drawImage(10 * L, 0, Ordinateur());
    return feuille;
}

QImage Ovale() {
    QImage image = ToileVide(54, 27);
    QPainter p(&image);
    Lisser(p);
    QLinearGradient fond(QPointF(0, 1), QPointF(0, 26));
    fond.setColorAt(0, QColor(255, 250, 170));
    fond.setColorAt(1, QColor(250, 200, 40));
    p.setPen(QPen(QColor(150, 90, 0), 1.2));
    p.setBrush(fond);
    p.drawEllipse(QRectF(1, 1, 52, 25));
    // A pointer about to click, its tip near the middle.
    QPolygonF fleche;
    // The points are relative to the tip at (0, 0); the translation below puts the tip, and the
    // whole arrow with it, in place.
    fleche << QPointF(0, 0) << QPointF(0, 15) << QPointF(3.6, 11.6) << QPointF(6.4, 17.6)
           << QPointF(9, 16.4) << QPointF(6.2, 10.6) << QPointF(11, 10.6);
    p.translate(24.5, 5.5);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(fleche);
    return image;
}

QImage Coupe() {
    QImage image = ToileVide(33, 32);
    QPainter p(&image);
    Lisser(p);
    const QColor or_(232, 180, 30), ombre(150, 100, 10);
    // The gradient spans the cup's width in picture coordinates, so the bowl, stem, knot and
    // plinth share one light from the left.
    QLinearGradient metal(QPointF(5, 0), QPointF(28, 0));
    metal.setColorAt(0, QColor(255, 236, 150));
    metal.setColorAt(0.45, or_);
    metal.setColorAt(1, QColor(170, 112, 10));
    p.setPen(QPen(ombre, 1.0));
    // Handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ombre, 3.2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, counter-clockwise from the right: 180 degrees from the
    // top gives the left half, and from the bottom the right half. The thinner gold stroke over
    // the same arcs leaves a dark rim of 0.8 on each side.
    p.drawArc(QRectF(1.5, 3.5, 9, 11), 90 * 16, 180 * 16);
    p.drawArc(QRectF(22.5, 3.5, 9, 11), -90 * 16, 180 * 16);
    p.setPen(QPen(or_, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(1.5, 3.5, 9, 11), 90 * 16, 180 * 16);
    p.drawArc(QRectF(22.5, 3.5, 9, 11), -90 * 16, 180 * 16);
    // Bowl.
    QPainterPath coupe;
    coupe.moveTo(6, 2.5);
    coupe.lineTo(27, 2.5);
    coupe.cubicTo(27, 13, 22, 18, 16.5, 18.5);
    coupe.cubicTo(11, 18, 6, 13, 6, 2.5);
    p.setPen(QPen(ombre, 1.0));
    p.setBrush(metal);
    p.drawPath(coupe);
    p.setBrush(QColor(255, 246, 200));
    // Covers the bowl's straight top edge at y 2.5 and turns it into a round opening.
    p.drawEllipse(QRectF(6, 1, 21, 3.4));
    // Stem, knot and plinth.
    p.setBrush(metal);
    p.drawRect(QRectF(14.5, 18.5, 4, 5));
    p.drawEllipse(QRectF(12.5, 20, 8, 3));
    p.drawRoundedRect(QRectF(9.5, 23.5, 14, 3), 1, 1);
    p.setBrush(QColor(90, 50, 20));
    p.setPen(QPen(QColor(50, 25, 10), 1.0));
    p.drawRect(QRectF(7.5, 26.5, 18, 5));
    // The star of the winner.
    QPolygonF etoile;
    // Ten corners, 36 degrees apart, alternate between radius 4.2 and 1.8. The start at minus 90
    // degrees points up because y grows downwards: corner 0 is (16.5, 5.3), and corner 1, a
    // hollow, is about (17.6, 8.0).
    for (int i = 0; i < 10; ++i) {
        const double a = -3.14159265358979 / 2 + i * 3.14159265358979 / 5;
        const double r = i % 2 ? 1.8 : 4.2;
        etoile << QPointF(16.5 + r * std::cos(a), 9.5 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(160, 60, 0), 0.6));
    p.setBrush(QColor(255, 250, 220));
    p.drawPolygon(etoile);
    return image;
}

} // namespace peintre
