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

    // The picture the button shows now.
    const QImage &ImageAffichee() const;

  protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;
    virtual void Click();
    virtual void DblClick();

  private:
    bool Dedans(QPointF p) const;
    QImage FBitmapUp;
    QImage FBitmapDown;
    bool gaucheEnfonce_ = false; // the left button went down on us and is still down
};
