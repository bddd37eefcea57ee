// The dice: a cube projected in seven poses, its faces shaded and its pips drawn on them.
#include "Peintre.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace peintre {

namespace {

constexpr double Pi = 3.14159265358979323846;

struct V3 {
    double x, y, z;
};

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Scalaire(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A rotation as three rows. Screen axes: x right, y down, z towards the viewer.
struct M3 {
    std::array<V3, 3> l;
    V3 operator*(V3 v) const { return {Scalaire(l[0], v), Scalaire(l[1], v), Scalaire(l[2], v)}; }
    M3 operator*(const M3 &b) const {
        M3 r{};
        for (int i = 0; i < 3; ++i) {
            const V3 col[3] = {{b.l[0].x, b.l[1].x, b.l[2].x},
                               {b.l[0].y, b.l[1].y, b.l[2].y},
                               {b.l[0].z, b.l[1].z, b.l[2].z}};
            r.l[i] = {Scalaire(l[i], col[0]), Scalaire(l[i], col[1]), Scalaire(l[i], col[2])};
        }
        return r;
    }
};

M3 Identite() { return {{V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, 1}}}; }
M3 RotX(double deg) {
    const double c = std::cos(deg * Pi / 180), s = std::sin(deg * Pi / 180);
    return {{V3{1, 0, 0}, V3{0, c, -s}, V3{0, s, c}}};
}
M3 RotY(double deg) {
    const double c = std::cos(deg * Pi / 180), s = std::sin(deg * Pi / 180);
    return {{V3{c, 0, s}, V3{0, 1, 0}, V3{-s, 0, c}}};
}
M3 RotZ(double deg) {
    const double c = std::cos(deg * Pi / 180), s = std::sin(deg * Pi / 180);
    return {{V3{c, -s, 0}, V3{s, c, 0}, V3{0, 0, 1}}};
}

// One face of the cube: its outward normal and two axes in its plane.
struct Face {
    V3 normale, u, w;
    int valeur;
};

// A real die: opposite faces add up to 7, and the faces seen beside the top one
// (towards the bottom of the picture and towards its right) are the true neighbours.
std::array<Face, 6> FacesDuDe(int dessus) {
    static constexpr int Devant[7] = {0, 2, 6, 2, 2, 1, 5};
    static constexpr int Droite[7] = {0, 3, 3, 6, 1, 3, 3};
    const int devant = Devant[dessus], droite = Droite[dessus];
    return {{
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, dessus},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 7 - dessus},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, devant},
        {{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, 7 - devant},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, droite},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 7 - droite},
    }};
}

// Where the pips of each face lie, in face coordinates from -1 to 1.
std::vector<QPointF> Points(int valeur) {
    constexpr double k = 0.52;
    switch (valeur) {
    case 1:
        return {{0, 0}};
    case 2:
        return {{-k, -k}, {k, k}};
    case 3:
        return {{-k, -k}, {0, 0}, {k, k}};
    case 4:
        return {{-k, -k}, {k, -k}, {-k, k}, {k, k}};
    case 5:
        return {{-k, -k}, {k, -k}, {0, 0}, {-k, k}, {k, k}};
    default:
        return {{-k, -k}, {k, -k}, {-k, 0}, {k, 0}, {-k, k}, {k, k}};
    }
}

double Cross(QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Convex hull, clockwise on screen (y down), without repeated or collinear points.
QPolygonF Enveloppe(std::vector<QPointF> pts) {
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() - 1e-9 || (std::abs(a.x() - b.x()) <= 1e-9 && a.y() < b.y());
    });
    std::vector<QPointF> h(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 1e-6)
            --k;
        h[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i]) <= 1e-6)
            --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// The hull with its corners rounded to radius r: the hull shrunk by r, then grown
// by r with round corners, so the outer edges stay where they were.
QPainterPath Arrondi(const QPolygonF &h, double r) {
    const int n = static_cast<int>(h.size());
    std::vector<QPointF> normales(n);
    for (int i = 0; i < n; ++i) {
        const QPointF d = h[(i + 1) % n] - h[i];
        const double l = std::hypot(d.x(), d.y());
        normales[i] = QPointF(d.y() / l, -d.x() / l);
    }
    // Which side is outside depends on the hull's turning direction.
    double aire = 0;
    for (int i = 0; i < n; ++i)
        aire += Cross(QPointF(0, 0), h[i], h[(i + 1) % n]);
    if (aire < 0)
        for (auto &m : normales)
            m = -m;
    std::vector<QPointF> dedans(n);
    for (int i = 0; i < n; ++i) {
        const QPointF a = normales[(i + n - 1) % n], b = normales[i];
        const QPointF bis = a + b;
        const double cosDemi = std::sqrt((1 + a.x() * b.x() + a.y() * b.y()) / 2);
        const double l = std::hypot(bis.x(), bis.y());
        dedans[i] = h[i] - bis / l * (r / cosDemi);
    }
    QPainterPath chemin;
    for (int i = 0; i < n; ++i) {
        const QPointF a = normales[(i + n - 1) % n], b = normales[i];
        double t0 = std::atan2(a.y(), a.x()), t1 = std::atan2(b.y(), b.x());
        double balayage = t1 - t0;
        while (balayage > Pi)
            balayage -= 2 * Pi;
        while (balayage < -Pi)
            balayage += 2 * Pi;
        constexpr int Pas = 10;
        for (int k = 0; k <= Pas; ++k) {
            const double t = t0 + balayage * k / Pas;
            const QPointF q = dedans[i] + QPointF(std::cos(t), std::sin(t)) * r;
            if (i == 0 && k == 0)
                chemin.moveTo(q);
            else
                chemin.lineTo(q);
        }
    }
    chemin.closeSubpath();
    return chemin;
}

const QColor Ivoire(252, 249, 240);
const QColor Bord(96, 84, 72);
const QColor Point(28, 26, 36);
// Light from the top left, a little in front.
const V3 Lumiere = 1.0 / std::sqrt(0.25 + 0.36 + 1.0) * V3{-0.5, -0.6, 1.0};

struct Projection {
    QPainterPath forme;
    QPolygonF enveloppe;
};

Projection Projeter(QPointF centre, double cote, const M3 &m) {
    std::vector<QPointF> sommets;
    const double h = cote / 2;
    for (int i = 0; i < 8; ++i) {
        const V3 s = m * V3{i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h};
        sommets.emplace_back(centre.x() + s.x, centre.y() + s.y);
    }
    const QPolygonF env = Enveloppe(sommets);
    return {Arrondi(env, cote * 0.17), env};
}

// Draws one die: its shadow, the visible faces shaded by the light, the pips.
void DessineDe(QPainter &p, QPointF centre, double cote, const M3 &m, int dessus, QPointF ombre) {
    const Projection proj = Projeter(centre, cote, m);
    p.save();
    if (!ombre.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 72));
        p.drawPath(proj.forme.translated(ombre));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Nuance(Ivoire, 0.8));
    p.drawPath(proj.forme);
    p.setClipPath(proj.forme);

    const double h = cote / 2;
    int visibles = 0;
    for (const Face &f : FacesDuDe(dessus)) {
        const V3 n = m * f.normale;
        if (n.z < 0.02)
            continue;
        ++visibles;
        const V3 c = m * (h * f.normale), u = m * f.u, w = m * f.w;
        const QTransform t(h * u.x, h * u.y, h * w.x, h * w.y, centre.x() + c.x, centre.y() + c.y);
        const double eclairage = std::max(0.0, Scalaire(n, Lumiere));
        const QColor teinte = Nuance(Ivoire, std::min(1.0, 0.74 + 0.3 * eclairage));
        p.save();
        p.setTransform(t, true);
        QLinearGradient degrade(QPointF(-1, -1), QPointF(1, 1));
        degrade.setColorAt(0, Nuance(teinte, 1.04));
        degrade.setColorAt(1, Nuance(teinte, 0.93));
        p.setBrush(degrade);
        p.drawRect(QRectF(-1, -1, 2, 2));
        // Tiny dice get larger pips, or they would fade into the face.
        const double rayonPoint = cote < 20 ? 0.25 : cote < 34 ? 0.21 : 0.19;
        QRadialGradient creux(QPointF(0, 0), 0.2, QPointF(-0.06, -0.06));
        creux.setColorAt(0, Nuance(Point, 1.5));
        creux.setColorAt(0.5, Point);
        creux.setColorAt(1, Point);
        for (const QPointF &q : Points(f.valeur)) {
            p.save();
            p.translate(q);
            p.setBrush(creux);
            p.drawEllipse(QPointF(0, 0), rayonPoint, rayonPoint);
            p.restore();
        }
        p.restore();
    }
    // The edges where two faces meet.
    if (visibles > 1) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 104, 88, 120), 0.9));
        for (const Face &f : FacesDuDe(dessus)) {
            const V3 n = m * f.normale;
            if (n.z < 0.02)
                continue;
            QPolygonF coins;
            for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                const V3 s = m * (h * f.normale + (a * h) * f.u + (b * h) * f.w);
                coins << QPointF(centre.x() + s.x, centre.y() + s.y);
            }
            p.drawPolygon(coins);
        }
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Bord, 1.0));
    p.drawPath(proj.forme);
    p.restore();
}

// The seven poses: flat, turned, on an edge, two three-quarter views, two views
// tilted until the outline is a hexagon.
M3 Pose(int pose) {
    switch (pose) {
    case 1:
        return Identite();
    case 2:
        return RotZ(45);
    case 3:
        return RotY(-45);
    case 4:
        return RotX(24) * RotY(30);
    case 5:
        return RotX(24) * RotY(-30);
    // Seen along a diagonal of the cube, the thrown face on top.
    case 6:
        return RotX(54.736) * RotZ(45);
    default:
        return RotX(54.736) * RotZ(-45);
    }
}

} // namespace

void PetitDe(QPainter &p, QPointF centre, double cote, int valeur, double angle) {
    DessineDe(p, centre, cote, RotZ(angle), valeur, QPointF());
}

void DeEnPose(QPainter &p, QPointF centre, double cote, int pose, int valeur) {
    DessineDe(p, centre, cote, Pose(pose), valeur, QPointF(cote * 0.07, cote * 0.07));
}

QImage FeuilleDes() {
    constexpr int L = 45, H = 41, Ombre = 3;
    QImage feuille = ToileVide(43 * L, H);
    QPainter p(&feuille);
    Lisser(p);
    for (int pose = 1; pose <= 7; ++pose) {
        const M3 m = Pose(pose);
        // The largest cube that fits the frame with its outline and shadow, and a free
        // pixel all round; never larger than flat.
        const QRectF boite = Projeter(QPointF(0, 0), 1.0, m).enveloppe.boundingRect();
        double cote = std::min(
            35.0, std::min((L - 3 - Ombre) / boite.width(), (H - 3 - Ombre) / boite.height()));
        const double largeur = boite.width() * cote, hauteur = boite.height() * cote;
        // Edges on half pixels: the one-pixel outline of a flat die falls on whole pixels.
        double gauche = std::max(1.0, std::floor((L - largeur - Ombre - 1) / 2)) + 0.5;
        double haut = std::max(1.0, std::floor((H - hauteur - Ombre - 1) / 2)) + 0.5;
        if (pose == 1) {
            // A flat die is also pictured in its slot, whose green square (frame x 4..38,
            // y 3..37) is all that is painted over when it leaves: die and shadow stay inside.
            cote = std::min(cote, (35 - Ombre) / boite.width());
            gauche = 4.5;
            haut = 3.5;
        }
        const QPointF centre(gauche - boite.left() * cote, haut - boite.top() * cote);
        for (int face = 1; face <= 6; ++face) {
            const int cadre = (pose - 1) * 6 + (face - 1);
            p.save();
            p.setClipRect(cadre * L, 0, L, H);
            DessineDe(p, centre + QPointF(cadre * L, 0), cote, m, face,
                      QPointF(Ombre * 0.8, Ombre * 0.8));
            p.restore();
        }
    }
    p.end();
    // No faint haze round the dice: what is almost transparent becomes transparent.
    for (int y = 0; y < H; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(feuille.scanLine(y));
        for (int x = 0; x < feuille.width(); ++x)
            if (qAlpha(ligne[x]) < 8)
                ligne[x] = 0;
    }
    return feuille;
}

} // namespace peintre
