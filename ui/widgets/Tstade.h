// Tmonimage: the drawing surface that keeps what is drawn on it.
#pragma once

#include "Toile.h"

#include <QWidget>

// A window covers its client area with this surface and draws on its canvas by hand;
// the surface keeps the picture and repaints from it whenever the desktop asks, so
// nothing is redrawn from the game. It answers no mouse press: the windows that own
// one poll the pointer instead. Buttons placed on the same window stay above it.
// On a scaled screen the canvas holds the screen's detail, a whole number of pixels a
// unit (TToile), and follows the window to a screen of another density.
class Tmonimage : public QWidget {
    Q_OBJECT
  public:
    Tmonimage(QWidget *proprietaire, int largeur, int hauteur);

    TToile &Canvas() { return toile_; }
    const TToile &Canvas() const { return toile_; }

    // The keyboard's focus frame around this rectangle of the surface, over the picture and not
    // in it; none when empty. It shows only while the surface has the focus and the keyboard is
    // in use (the window's Qt::WA_KeyboardFocusChange).
    void CadreFocus(const QRect &r);
    const QRect &CadreFocus() const { return cadre_; }
    bool CadreFocusVisible() const;

  protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

  private:
    TToile toile_;
    QRect cadre_;
};
