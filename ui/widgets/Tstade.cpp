// Tmonimage: a kept picture shown in a widget, deaf to mouse presses.
#include "Tstade.h"
#include "Couleurs.h"
#include "Pixigne.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

Tmonimage::Tmonimage(QWidget *proprietaire, int largeur, int hauteur)
    : QWidget(proprietaire), toile_(QSize(largeur, hauteur), FacteurEntier(devicePixelRatio())) {
    setGeometry(0, 0, largeur, hauteur);
    setAttribute(Qt::WA_OpaquePaintEvent);
    toile_.Modifie = [this](const QRect &r) { update(r); };
    // Inserted under the buttons, over everything else of the window.
    lower();
}

void Tmonimage::paintEvent(QPaintEvent *e) {
    // Moved to a screen of another density: the whole surface is repainted then.
    toile_.ChoisirFacteur(FacteurEntier(devicePixelRatio()));
    QPainter p(this);
    PoseImage(p, e->rect(), toile_.Image());
    if (CadreFocusVisible() && e->rect().intersects(cadre_.adjusted(-2, -2, 2, 2))) {
        // Two rings in the sheet's colours, which read on the mat's green and the cells' white.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(JauneSurface, 1));
        p.drawRect(cadre_.adjusted(-2, -2, 1, 1));
        p.setPen(QPen(BleuSurface, 1));
        p.drawRect(cadre_.adjusted(-1, -1, 0, 0));
    }
}

bool Tmonimage::CadreFocusVisible() const {
    return !cadre_.isEmpty() && CadreDeFocusVisible(*this);
}

void Tmonimage::CadreFocus(const QRect &r) {
    if (r == cadre_)
        return;
    update(cadre_.adjusted(-2, -2, 2, 2));
    cadre_ = r;
    update(cadre_.adjusted(-2, -2, 2, 2));
}

void Tmonimage::focusInEvent(QFocusEvent *e) {
    QWidget::focusInEvent(e);
    update(cadre_.adjusted(-2, -2, 2, 2));
}

void Tmonimage::focusOutEvent(QFocusEvent *e) {
    QWidget::focusOutEvent(e);
    update(cadre_.adjusted(-2, -2, 2, 2));
}

void Tmonimage::mousePressEvent(QMouseEvent *e) { e->accept(); }
void Tmonimage::mouseDoubleClickEvent(QMouseEvent *e) { e->accept(); }
