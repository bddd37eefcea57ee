// Tmonimage: a kept picture shown in a widget, deaf to mouse presses.
#include "Tstade.h"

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
}

void Tmonimage::mousePressEvent(QMouseEvent *e) { e->accept(); }
void Tmonimage::mouseDoubleClickEvent(QMouseEvent *e) { e->accept(); }
