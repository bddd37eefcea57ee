// TSourisDepart: where the pointer is put at start-up, once the window is on the screen.
#pragma once

#include <QPoint>

class QWidget;

// The window asks for a place before it is shown, and a window manager frames the window after
// it is shown, which moves its client area: the pointer waits for the window to settle, then
// follows the frame's moves as long as nobody else has moved it since.
class TSourisDepart {
  public:
    explicit TSourisDepart(QWidget &fenetre);
    // Puts the pointer at (x, y) in window coordinates, now or once the window is shown.
    void Place(int x, int y);
    // From the window's showEvent and moveEvent.
    void Montree();
    void Deplacee();

  private:
    void Pose();
    QWidget &fenetre_;
    bool aPlacer_ = false;
    bool suitLeCadre_ = false;
    QPoint demandee_; // client coordinates
    QPoint posee_;    // where it was put on the screen
};
