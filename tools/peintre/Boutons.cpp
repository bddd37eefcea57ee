// The buttons of every window, the dice cup and the program's icon.
#include "Peintre.h"

#include <QPainterPath>

#include <cmath>

namespace peintre {

namespace {

const QColor FaceHaut(250, 247, 236);
const QColor FaceBas(218, 211, 192);
const QColor Contour(64, 60, 72);
const QColor Lumiere(255, 255, 255);
const QColor Ombre(150, 142, 122);

// The drawing functions use fixed pixel coordinates made for these sizes, so changing a size means
// redrawing its picture. Any other name gets the 36 by 36 square.
QSize TailleBouton(const QString &quoi) {
    if (quoi == "logo" || quoi == "corvane")
        return {98, 36};
    if (quoi == "outils")
        return {63, 36};
    return {36, 36};
}

// The raised edge: light on the top and left, shade on the bottom and right.
void Relief(QPainter &p, int l, int h, const QColor &clair, const QColor &sombre) {
    // Antialiasing is switched off to keep the edges one pixel sharp, and it stays off on return;
    // Bouton calls Lisser afterwards for that reason. The lines sit one pixel inside the border,
    // which leaves the outline visible. The shaded sides are painted last and take the two corners
    // they share with the light ones.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(1, 1, l - 2, 1, clair);
    p.fillRect(1, 1, 1, h - 2, clair);
    p.fillRect(1, h - 2, l - 2, 1, sombre);
    p.fillRect(l - 2, 1, 1, h - 2, sombre);
}

void Texte(QPainter &p, const QRectF &r, const QString &texte, const QFont &police,
           const QColor &couleur, int alignement = Qt::AlignCenter) {
    p.setFont(police);
    p.setPen(couleur);
    p.drawText(r, alignement, texte);
}

// `d` is half the width of the cross. Both dark strokes go down before either bright one;
// finishing one diagonal at a time would make the second one's dark edge cut across the first. The
// extra 1.6 of width shows as a 0.8 pixel rim on each side.
void Croix(QPainter &p, QPointF c, double d, double epaisseur, const QColor &couleur) {
    p.setPen(QPen(Nuance(couleur, 0.6), epaisseur + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(d, -d), c + QPointF(-d, d));
    p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(d, -d), c + QPointF(-d, d));
}

// `k` scales the shape but not the pen: at 1 the tick's path spans 14.5 by 11.5 pixels around `c`.
// It is drawn twice, the wider dark stroke first, to give it a rim.
void Coche(QPainter &p, QPointF c, double k, double epaisseur, const QColor &couleur) {
    QPainterPath trait;
    trait.moveTo(c + QPointF(-7, 0) * k);
    trait.lineTo(c + QPointF(-2.5, 5) * k);
    trait.lineTo(c + QPointF(7.5, -6.5) * k);
    // A brush left over from earlier drawing would fill the open path as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(Nuance(couleur, 0.55), epaisseur + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trait);
    p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trait);
}

// The gradient is centred a third of the radius up and to the left, which makes the disc look lit
// from there. The farthest point of the rim is about 1.47 r away, beyond the gradient's 1.4 r, and
// simply takes its last colour.
void Pastille(QPainter &p, QPointF c, double r, const QColor &couleur) {
    QRadialGradient g(c + QPointF(-r / 3, -r / 3), r * 1.4);
    g.setColorAt(0, Nuance(couleur, 1.35));
    g.setColorAt(1, Nuance(couleur, 0.85));
    p.setPen(QPen(Nuance(couleur, 0.55), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Livre(QPainter &p) {
    // Pages, then the cover over them, then the question mark.
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(QColor(250, 250, 244));
    // Set 3 pixels right and 2 down from the cover, so that the pages stick out at the right and
    // the bottom once the cover is painted over them.
    p.drawRoundedRect(QRectF(10.5, 6.5, 19, 24), 1.5, 1.5);
    QLinearGradient bleu(QPointF(7, 0), QPointF(28, 0));
    bleu.setColorAt(0, QColor(20, 50, 150));
    bleu.setColorAt(0.25, QColor(50, 100, 220));
    bleu.setColorAt(1, QColor(30, 70, 190));
    p.setPen(QPen(QColor(14, 30, 90), 1.0));
    p.setBrush(bleu);
    p.drawRoundedRect(QRectF(7.5, 4.5, 19, 25), 2, 2);
    p.setPen(QPen(QColor(14, 30, 90, 160), 1.0));
    // A half-transparent line near the left edge marks the fold of the spine.
    p.drawLine(QPointF(10.5, 5), QPointF(10.5, 29));
    Texte(p, QRectF(10, 4, 17, 25), QStringLiteral("?"), Police(19, true), QColor(255, 236, 120));
}

void Porte(QPainter &p) {
    // The doorway, dark inside, its door swung open against the wall.
    p.setPen(QPen(QColor(70, 40, 20), 1.0));
    p.setBrush(QColor(150, 96, 52));
    p.drawRect(QRectF(4.5, 4.5, 17, 27));
    p.setBrush(QColor(34, 30, 44));
    // The dark opening ends at the same height as the frame, 31.5, so the doorway has no sill.
    p.drawRect(QRectF(7.5, 7.5, 11, 24));
    QPolygonF battant;
    // The free edge is lower than the hinge edge, by 3 pixels at the top and 2 at the bottom,
    // which makes the door seem to swing towards the viewer.
    battant << QPointF(7.5, 7.5) << QPointF(12.5, 10.5) << QPointF(12.5, 33.5)
            << QPointF(7.5, 31.5);
    QLinearGradient bois(QPointF(7, 0), QPointF(13, 0));
    bois.setColorAt(0, QColor(196, 130, 70));
    bois.setColorAt(1, QColor(150, 90, 40));
    p.setBrush(bois);
    p.drawPolygon(battant);
    p.setBrush(QColor(250, 210, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11.2, 21), 0.9, 0.9);
    // The red arrow going out.
    QPolygonF fleche;
    // The arrow is symmetric about y = 19: a shaft 6 pixels high and a head 16 high.
    fleche << QPointF(13, 16) << QPointF(23, 16) << QPointF(23, 11) << QPointF(32.5, 19)
           << QPointF(23, 27) << QPointF(23, 22) << QPointF(13, 22);
    // Mitred joins keep the point and the corners of the arrow sharp.
    p.setPen(QPen(QColor(120, 0, 0), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QLinearGradient rouge(QPointF(0, 11), QPointF(0, 27));
    rouge.setColorAt(0, QColor(255, 90, 80));
    rouge.setColorAt(1, QColor(200, 10, 10));
    p.setBrush(rouge);
    p.drawPolygon(fleche);
}

void Outils(QPainter &p) {
    const QColor acier(196, 200, 210), acierSombre(90, 94, 106);
    // Spanner, lying across the middle.
    p.save();
    // Each tool is drawn around its own origin, then placed and tilted. The save and restore
    // around it keep one tool's rotation from carrying over to the next.
    p.translate(31.5, 18);
    p.rotate(-40);
    QPainterPath cle;
    cle.addRoundedRect(QRectF(-12, -2.2, 24, 4.4), 2, 2);
    cle.addEllipse(QPointF(-13, 0), 5, 5);
    cle.addEllipse(QPointF(13, 0), 5, 5);
    QPainterPath machoires;
    // The jaw cut-outs run from 13 to 19, while the round ends stop at 18, so the notches open
    // outwards instead of leaving closed holes.
    machoires.addRect(QRectF(13, -2.2, 6, 4.4));
    machoires.addRect(QRectF(-19, -2.2, 6, 4.4));
    cle = cle.subtracted(machoires);
    QLinearGradient g(QPointF(0, -5), QPointF(0, 5));
    g.setColorAt(0, Nuance(acier, 1.3));
    g.setColorAt(1, acier);
    p.setPen(QPen(acierSombre, 1.0));
    p.setBrush(g);
    p.drawPath(cle);
    p.restore();
    // Hammer on the left.
    p.save();
    p.translate(12.5, 19);
    p.rotate(20);
    p.setPen(QPen(QColor(100, 60, 20), 0.9));
    p.setBrush(QColor(210, 160, 90));
    p.drawRoundedRect(QRectF(-1.8, -8, 3.6, 21), 1.5, 1.5);
    p.setPen(QPen(QColor(40, 40, 50), 0.9));
    p.setBrush(QColor(120, 124, 136));
    // The head is painted after the handle and overlaps its top by one pixel, hiding the joint.
    p.drawRoundedRect(QRectF(-7.5, -13, 15, 6), 1, 1);
    p.restore();
    // Screwdriver on the right.
    p.save();
    p.translate(51, 18);
    p.rotate(22);
    p.setPen(QPen(acierSombre, 0.9));
    p.setBrush(acier);
    p.drawRect(QRectF(-1, -14, 2, 13));
    p.setPen(QPen(QColor(120, 20, 20), 0.9));
    QLinearGradient manche(QPointF(-3, 0), QPointF(3, 0));
    manche.setColorAt(0, QColor(255, 110, 80));
    manche.setColorAt(1, QColor(190, 20, 20));
    p.setBrush(manche);
    // The handle starts half a pixel above the end of the blade and covers it.
    p.drawRoundedRect(QRectF(-3.2, -1.5, 6.4, 14.5), 2.5, 2.5);
    p.restore();
}

void FeuilleNeuve(QPainter &p) {
    // A blank score sheet with an arrow going round: the game starts over.
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 4.5, 17, 26));
    // The ruled lines are at whole pixels and must stay crisp, so antialiasing is off for them and
    // back on before the round arrow.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(210, 40, 40));
    for (int y = 9; y <= 27; y += 3)
        p.drawLine(8, y, 22, y);
    p.drawLine(13, 7, 13, 28);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // The arrow runs three quarters round, counter-clockwise, its head at the upper right.
    const QPointF centre(21.5, 21.5);
    const double rayon = 7, fin = 30 * 3.14159265358979 / 180;
    const QRectF cercle(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon);
    p.setPen(QPen(QColor(0, 80, 0), 4.6, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 120 and turning 270 ends at 390, that is 30 degrees, the angle held in `fin`.
    // Change one and the other must follow, or the head comes away from the arc.
    p.drawArc(cercle, 120 * 16, 270 * 16);
    p.setPen(QPen(QColor(40, 190, 40), 2.8, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(cercle, 120 * 16, 270 * 16);
    // The sine is negated because y grows downwards. At 30 degrees the arc ends near (27.6, 18).
    const QPointF bout = centre + QPointF(std::cos(fin), -std::sin(fin)) * rayon;
    // `sens` is the unit tangent in the direction of travel and `travers` the unit radius. The
    // head therefore points 5 pixels ahead, with a base 9.2 pixels wide across the stroke.
    const QPointF sens(-std::sin(fin), -std::cos(fin)), travers(std::cos(fin), -std::sin(fin));
    QPolygonF pointe;
    pointe << bout + sens * 5.0 << bout + travers * 4.6 << bout - travers * 4.6;
    p.setPen(QPen(QColor(0, 80, 0), 0.9));
    p.setBrush(QColor(40, 190, 40));
    p.drawPolygon(pointe);
}

void Logo(QPainter &p) {
    DeEnPose(p, QPointF(17, 18), 17, 5, 5);
    Texte(p, QRectF(31, 2, 66, 20), QStringLiteral("Ivolane"), Police(15, true),
          QColor(180, 20, 30));
    Texte(p, QRectF(31, 19, 66, 14), QStringLiteral("2010"), Police(12, true), QColor(30, 60, 160));
}

void Corvane(QPainter &p) {
    Texte(p, QRectF(2, 2, 94, 19), QStringLiteral("Corvane"), Police(16, true),
          QColor(24, 40, 110));
    QFont italique = Police(12);
    italique.setItalic(true);
    Texte(p, QRectF(2, 19, 94, 14), QStringLiteral("système"), italique, QColor(150, 30, 40));
}

} // namespace

// Builds the button from the outside in: outline, shaded face, raised edge, then the picture
// chosen by name. A name without a picture gives a blank face, not an error.
QImage Bouton(const QString &quoi) {
    const QSize t = TailleBouton(quoi);
    QImage image(t, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // A new QImage has undefined contents, so the whole area is filled first. The face then covers
    // all but a one-pixel border, which becomes the outline.
    p.fillRect(image.rect(), Contour);
    QLinearGradient face(QPointF(0, 1), QPointF(0, t.height() - 1));
    face.setColorAt(0, FaceHaut);
    face.setColorAt(1, FaceBas);
    p.fillRect(QRect(1, 1, t.width() - 2, t.height() - 2), face);
    Relief(p, t.width(), t.height(), Lumiere, Ombre);
    // The clip keeps the picture off the outline and the raised edge.
    p.setClipRect(2, 2, t.width() - 4, t.height() - 4);
    Lisser(p);
    if (quoi == "aide")
        Livre(p);
    else if (quoi == "quitter")
        Porte(p);
    else if (quoi == "outils")
        Outils(p);
    else if (quoi == "logo")
        Logo(p);
    else if (quoi == "corvane")
        Corvane(p);
    else if (quoi == "param_annule")
        Croix(p, QPointF(18, 18), 7.5, 4.2, QColor(220, 30, 30));
    else if (quoi == "param_valide")
        Coche(p, QPointF(18, 18.5), 1.15, 4.2, QColor(30, 170, 40));
    else if (quoi == "param_nouvelle")
        FeuilleNeuve(p);
    else if (quoi == "boite_ok") {
        // The disc comes first, since the sign is drawn on top of it.
        Pastille(p, QPointF(18, 18), 13, QColor(40, 170, 50));
        Coche(p, QPointF(18, 18.5), 0.9, 3.2, Qt::white);
    } else if (quoi == "boite_annule") {
        Pastille(p, QPointF(18, 18), 13, QColor(210, 40, 40));
        Croix(p, QPointF(18, 18), 5.5, 3.2, Qt::white);
    }
    return image;
}

// Works on a converted copy, so the image at rest is not changed. The conversion also matters for
// the loop: it reads raw pixels as plain ARGB, while Bouton produces premultiplied ones.
QImage Enfonce(const QImage &repos) {
    // Same drawing, darker, with the edge lit from the other side: the button sinks.
    QImage image = repos.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = Nuance(QColor::fromRgba(ligne[x]), 0.78);
            ligne[x] = c.rgba();
        }
    }
    QPainter p(&image);
    // Light and shade change places, and the lines land exactly on those Relief drew for the
    // button at rest. Done after the loop, so that these colours are not darkened a second time.
    Relief(p, image.width(), image.height(), Nuance(Ombre, 0.6), Nuance(FaceBas, 0.9));
    return image;
}

namespace {

// The leather cup lying on its side, its mouth to the left.
void Godet(QPainter &p, double dy) {
    // `dy` shifts the whole cup down, gradients included, since they follow the painter's
    // translation.
    p.save();
    p.translate(0, dy);
    const QColor cuir(140, 60, 24), cuirSombre(70, 26, 8);
    QPainterPath corps;
    corps.moveTo(27, 2);
    // The body narrows around the axis y = 15, from 26 pixels high at the mouth to 19 at x = 55,
    // before the rounded bottom.
    corps.lineTo(55, 5.5);
    corps.cubicTo(60, 7, 60, 23, 55, 24.5);
    corps.lineTo(27, 28);
    corps.closeSubpath();
    QLinearGradient g(QPointF(0, 2), QPointF(0, 28));
    g.setColorAt(0, Nuance(cuir, 0.8));
    g.setColorAt(0.22, Nuance(cuir, 1.45));
    g.setColorAt(0.55, cuir);
    g.setColorAt(1, Nuance(cuir, 0.5));
    p.setPen(QPen(cuirSombre, 1.0));
    p.setBrush(g);
    p.drawPath(corps);
    // Gold rings round the cup.
    QLinearGradient or_(QPointF(0, 2), QPointF(0, 28));
    or_.setColorAt(0, QColor(180, 120, 20));
    or_.setColorAt(0.25, QColor(255, 230, 120));
    or_.setColorAt(1, QColor(130, 80, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(or_);
    for (double x : {33.0, 49.0}) {
        // Half the height of the body at x, following its slope: 12.25 at x = 33 and 10.25 at x =
        // 49. The rings stop 0.6 short of it at each end to stay inside the outline. If the body
        // changes shape, this formula must change too.
        const double demi = 13 - (x - 27) * 3.5 / 28;
        p.drawRect(QRectF(x, 15 - demi + 0.6, 2.4, 2 * demi - 1.2));
    }
    // The mouth: its rim, and the dark inside.
    p.setPen(QPen(cuirSombre, 1.0));
    p.setBrush(Nuance(cuir, 1.2));
    // The rim is as high as the body's open end and centred on x = 27, so it hides the straight
    // edge there.
    p.drawEllipse(QRectF(22.5, 2, 9, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 16, 6));
    p.drawEllipse(QRectF(24.2, 4.2, 6, 21.6));
    p.restore();
}

} // namespace

QImage GodetPlein() {
    QImage image = ToileVide(60, 31);
    QPainter p(&image);
    Lisser(p);
    // The cup goes first, so that the die lies over its mouth.
    Godet(p, 0);
    // A die at the lip, ready to fall out.
    PetitDe(p, QPointF(23, 16), 13, 5, 14);
    return image;
}

// The canvas is one row taller than GodetPlein's and the cup sits one pixel lower. The dice are
// placed to the left of the mouth, where they have rolled out.
QImage GodetCouche() {
    QImage image = ToileVide(60, 32);
    QPainter p(&image);
    Lisser(p);
    Godet(p, 1);
    PetitDe(p, QPointF(7, 22.5), 11, 6, 16);
    PetitDe(p, QPointF(19, 25), 11, 3, -10);
    PetitDe(p, QPointF(12, 10.5), 10.5, 1, 30);
    return image;
}

} // namespace peintre
