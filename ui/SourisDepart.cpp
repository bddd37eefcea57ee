// TSourisDepart: where the pointer is put at start-up, once the window is on the screen.
#include "SourisDepart.h"

#include "Disposition.h"
#include "Souris.h"

#include <QTimer>
#include <QWidget>

TSourisDepart::TSourisDepart(QWidget &fenetre) : fenetre_(fenetre) {}

void TSourisDepart::Place(int x, int y) {
    demandee_ = QPoint(x - BordX, y - BordY);
    suitLeCadre_ = false;
    // Before the window is on screen its place is not known yet: the move waits for it.
    if (!fenetre_.isVisible()) {
        aPlacer_ = true;
        return;
    }
    aPlacer_ = false;
    Souris().Deplace(fenetre_.mapToGlobal(demandee_));
}

void TSourisDepart::Pose() {
    posee_ = fenetre_.mapToGlobal(demandee_);
    Souris().Deplace(posee_);
    suitLeCadre_ = true;
}

void TSourisDepart::Montree() {
    if (!aPlacer_)
        return;
    aPlacer_ = false;
    // Once the window has settled at its place on the screen.
    QTimer::singleShot(0, &fenetre_, [this] { Pose(); });
}

void TSourisDepart::Deplacee() {
    if (!suitLeCadre_)
        return;
    if (Souris().Position() != posee_) {
        suitLeCadre_ = false;
        return;
    }
    Pose();
}
