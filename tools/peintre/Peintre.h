// The asset painter's pictures: one function per picture or family, and shared helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

namespace peintre {

// A picture to write: its file name under images/ and how to paint it.
struct Tableau {
    QString nom;
    std::function<QImage()> peindre;
};

// Every picture of the game, in the order they are written.
std::vector<Tableau> TousLesTableaux();

// A transparent picture ready for antialiased painting.
QImage ToileVide(int largeur, int hauteur);
// Sets antialiasing and smooth pixmap drawing on a painter.
void Lisser(QPainter &p);
// DejaVu Sans at a pixel size, the one font of the pictures' lettering.
QFont Police(int pixels, bool gras = false, bool lisse = true);
// Blends a colour towards black (f < 1) or white (f > 1).
QColor Nuance(const QColor &c, double f);

// Dice: 43 frames of 45x41, and one small flat die for the other pictures.
QImage FeuilleDes();
void PetitDe(QPainter &p, QPointF centre, double cote, int valeur, double angle = 0);
// A die in one of the seven poses of the dice sheet, with its shadow.
void DeEnPose(QPainter &p, QPointF centre, double cote, int pose, int valeur);

// Score sheet and digits; the row names in the game's languages, each in its own picture
// ("score_g", "score_g_en").
enum class Langue { Francais, Anglais };
QImage ScoreGauche(Langue langue);
QImage ScoreMilieu();
QImage ScoreDroite();
QImage Chiffres();

// Faces area and hall of fame.
QImage Tetes();
QImage Ovale();
QImage Coupe();

// The cup: full (a die in its mouth), and lying with three dice before it.
QImage GodetPlein();
QImage GodetCouche();

// Buttons: the rest picture; the pressed one is derived from it.
QImage Bouton(const QString &quoi);
QImage Enfonce(const QImage &repos);

// The program's icon at any square size.
QImage Icone(int taille);

} // namespace peintre
