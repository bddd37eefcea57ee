// TPixigne: press, drag and release of the two-picture button.
#include "Pixigne.h"
#include "Toile.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TPixigne::TPixigne(QWidget *parent) : QWidget(parent) {
    // Moves must reach us with no button held too, to follow the pointer in and out.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPixigne::BitmapUp(const QImage &image) {
    update();
    FBitmapUp = image.copy();
}

void TPixigne::BitmapDown(const QImage &image) {
    update();
    FBitmapDown = image.copy();
}

void TPixigne::Place(int gauche, int haut, const QImage &repos, const QImage &enfonce,
                     const QString &hint, bool main) {
    BitmapUp(repos);
    BitmapDown(enfonce);
    setGeometry(gauche, haut, repos.width(), repos.height());
    if (main)
        setCursor(Qt::PointingHandCursor);
    setToolTip(hint);
}

const QImage &TPixigne::ImageAffichee() const {
    return (FPressed && FMouseIn) ? FBitmapDown : FBitmapUp;
}

void TPixigne::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QImage &image = ImageAffichee();
    PoseImage(p, image.rect(), image);
}

bool TPixigne::Dedans(QPointF p) const {
    // A pointer on the right or bottom edge line (x = width) is already outside.
    const int x = static_cast<int>(std::floor(p.x()));
    const int y = static_cast<int>(std::floor(p.y()));
    return x >= 0 && x < width() && y >= 0 && y < height();
}

void TPixigne::mouseMoveEvent(QMouseEvent *e) {
    const bool dedans = Dedans(e->position());
    if (dedans != FMouseIn) {
        FMouseIn = dedans;
        update();
    }
}

void TPixigne::mousePressEvent(QMouseEvent *e) {
    // A press always comes with the pointer on the button.
    FMouseIn = Dedans(e->position());
    if (e->button() == Qt::LeftButton)
        gaucheEnfonce_ = true;
    if (!FPressed) {
        FPressed = true;
        update();
    }
}

void TPixigne::mouseDoubleClickEvent(QMouseEvent *e) {
    // The press that makes the double click: the button goes down as for any press, but
    // the release that follows clicks nothing.
    mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        gaucheEnfonce_ = false;
        DblClick();
    }
}

void TPixigne::mouseReleaseEvent(QMouseEvent *e) {
    const bool dedans = Dedans(e->position());
    const bool clic = e->button() == Qt::LeftButton && gaucheEnfonce_ && dedans;
    if (e->button() == Qt::LeftButton)
        gaucheEnfonce_ = false;
    if (FPressed) {
        FPressed = false;
        update();
    }
    if (clic)
        Click();
}

bool TPixigne::event(QEvent *e) {
    switch (e->type()) {
    case QEvent::ToolTip:
        if (!ShowHint) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::Leave:
        if (FMouseIn && !FPressed) {
            FMouseIn = false;
            update();
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TPixigne::Click() {
    if (OnClick)
        OnClick();
}

void TPixigne::DblClick() {
    if (OnDblClick)
        OnDblClick();
}
