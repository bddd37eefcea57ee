// TPixigne: the game's push button, drawn from two pictures, at rest and pressed.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The stock push button draws itself in the desktop's style; every button of the
// game is two pictures instead. Pressed (any mouse button) and with the pointer inside,
// it shows BitmapDown, otherwise BitmapUp. OnClick fires when the left button, pressed
// on it, is released inside it; a release outside, or of another button, never clicks.
// The second press of a double click raises OnDblClick instead, and its release no click:
// a double click is one click, not two.
// The pictures are the button's own copies: changing the caller's picture afterwards
// changes nothing. Its hint shows only when ShowHint is on.
// Tab reaches it, a mouse press never takes the focus (Qt::TabFocus). Focused, Enter or Return
// clicks it at once, Space when it is released (shown pressed while held); a held key's repeats
// and a release whose press it never saw click nothing. A frame inside its picture shows the
// focus only while the keyboard is in use (its window's Qt::WA_KeyboardFocusChange), so a
// mouse player sees the pictures alone. A screen reader sees a push button named by its
// accessibleName, else its hint, whose Press action clicks it.
class TPixigne : public QWidget {
    Q_OBJECT
  public:
    explicit TPixigne(QWidget *parent = nullptr);

    const QImage &BitmapUp() const { return FBitmapUp; }
    const QImage &BitmapDown() const { return FBitmapDown; }
    void BitmapUp(const QImage &image);
    void BitmapDown(const QImage &image);

    // Position, size to match, both pictures, hand pointer and hint in one call, as a
    // window description would place the button.
    void Place(int gauche, int haut, const QImage &repos, const QImage &enfonce,
               const QString &hint = {}, bool main = true);

    bool FMouseIn = false;
    bool FPressed = false;
    bool ShowHint = false;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

    // The picture the button shows now: BitmapDown while it is pressed.
    const QImage &ImageAffichee() const;
    bool Enfonce() const { return (FPressed && FMouseIn) || espaceEnfonce_; }
    // The focus frame is drawn now.
    bool CadreVisible() const;
    // Clicks it as a mouse click would: OnClick.
    void Actionne() { Click(); }

  protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool event(QEvent *e) override;
    virtual void Click();
    virtual void DblClick();

  private:
    bool Dedans(QPointF p) const;
    QImage FBitmapUp;
    QImage FBitmapDown;
    bool gaucheEnfonce_ = false; // the left button went down on us and is still down
    bool espaceEnfonce_ = false; // Space went down on us and is still down
};

// The frame's colour: the surface's blue on a light picture, its yellow on a dark one, judged
// along the frame's line, a transparent pixel showing the background behind.
QColor CouleurCadreFocus(const QImage &image, const QRect &cadre, QColor fond);

// Qt sets a window's Qt::WA_KeyboardFocusChange at a Tab but never clears it: from the first
// call on, a mouse press clears it in its window and repaints the window's focused widget, so
// a focus frame drawn from it goes once the mouse is back in use. Nothing is watched before.
void GuetteRetourSouris();
// The widget holds the focus while its window's keyboard is in use: its focus frame shows.
bool CadreDeFocusVisible(const QWidget &w);
