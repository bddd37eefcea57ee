// Drawing on a kept picture: fills, outlined rectangles, pictures, image-list frames, text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

#include <functional>

// Frames of equal size cut from one sprite sheet (one row, frame k at x = k · width),
// each drawn through its alpha channel, so what lies under its transparent parts stays.
class TListeImages {
  public:
    TListeImages() = default;
    TListeImages(const QImage &planche, int largeur, int hauteur);

    int Nombre() const { return nombre_; }
    int Largeur() const { return largeur_; }
    int Hauteur() const { return hauteur_; }
    // A copy of frame k; an empty picture when k is out of range.
    QImage Image(int k) const;

  private:
    QImage planche_;
    int largeur_ = 0, hauteur_ = 0, nombre_ = 0;
};

// A picture that keeps everything drawn on it, with the pen and brush colours and the
// font that the next drawing uses. Rectangles include their left and top edges and
// exclude their right and bottom ones. Each drawing tells `Modifie` which part
// changed, so a widget showing the picture repaints just that.
// Every coordinate is in the game's units; the picture holds `Facteur` pixels a unit on
// each axis, so that a high-density screen gets its text drawn at its own resolution and
// the pictures enlarged pixel for pixel, never smoothed. At factor 1 a unit is a pixel.
class TToile {
  public:
    explicit TToile(QSize taille, int facteur = 1);

    // Taille() · Facteur() pixels, its device pixel ratio the factor.
    const QImage &Image() const { return image_; }
    QSize Taille() const { return taille_; }
    int Facteur() const { return facteur_; }
    // What is drawn stays, enlarged pixel for pixel or reduced smoothly, until it is drawn
    // again at the new detail (a window moved to a screen of another density).
    void ChoisirFacteur(int facteur);

    QColor Crayon = Qt::black;  // outline of rectangles
    QColor Pinceau = Qt::white; // fill of rectangles
    QColor CouleurTexte = Qt::black;
    QFont Police;

    // Filled with Pinceau and outlined one pixel wide with Crayon, (x1, y1) to (x2, y2).
    void Rectangle(int x1, int y1, int x2, int y2);
    // Filled with Pinceau, no outline.
    void RempliRect(int x1, int y1, int x2, int y2);
    void Dessine(int x, int y, const QImage &image);
    void Dessine(int x, int y, const TListeImages &liste, int k);
    // Text in Police and CouleurTexte, its cell's top-left corner at (x, y), on a
    // transparent background.
    void Texte(int x, int y, const QString &texte);
    // The colour of the unit's top-left pixel.
    QColor Pixel(int x, int y) const { return image_.pixelColor(x * facteur_, y * facteur_); }

    std::function<void(const QRect &)> Modifie;

  private:
    void Signale(const QRect &r);
    QSize taille_;
    int facteur_ = 1;
    QImage image_;
};

// The whole number of pixels a unit that pixel art is drawn at on a screen of that pixel
// ratio: the ratio itself when it is whole, else the next whole one up. Up, not to the
// nearest: at 1.25 the nearest (1) would stretch the plain picture by a quarter, pixels of
// uneven widths or a blur; the next one up draws every detail and is only ever reduced.
int FacteurEntier(qreal ratio);

// Puts the units `cible` of a picture drawn at `Facteur` pixels a unit (its device pixel
// ratio; 1 for a plain picture) on p's device: pixel for pixel when the device's ratio is
// that factor, enlarged without smoothing when it is a multiple of it, and else enlarged to
// the device's whole factor (FacteurEntier) and then scaled smoothly to the device.
void PoseImage(QPainter &p, const QRect &cible, const QImage &image);

// A picture compiled into the program, ":/images/<nom>.png", or ":/images/<nom>_<langue>.png"
// where the game's language has its own. An empty picture, and a line on standard error,
// when it is missing (a build fault, never a player's one).
QImage ImageRessource(const QString &nom);

// Reads every picture of the resources on a thread of its own, which may start before the
// application object: the windows then take them ready (ImageRessource) rather than read them
// one by one while the first frame waits. OublieLesImagesDAvance waits for that thread and lets
// the pictures nobody took go.
void PrepareLesImages();
void OublieLesImagesDAvance();

// The fonts of the game go by their old names; the style hint lets the system's font
// matching find the nearest one (sans for "MS Sans Serif" and "System", monospace for
// "Fixedsys" and "courier"). "MS Sans Serif" falls back on Nimbus Sans, whose widths are
// close to it.
QFont PoliceNommee(const QString &nom);
QFont PolicePoints(const QString &nom, int points);
QFont PolicePixels(const QString &nom, int pixels);
