// The real pointer over Qt and the choice of pointer.
#include "Souris.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
ISouris *sourisChoisie = nullptr;
}

QPoint SourisQt::Position() { return QCursor::pos(); }
void SourisQt::Deplace(QPoint ecran) { QCursor::setPos(ecran); }
bool SourisQt::BoutonGauche() { return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0; }

ISouris &Souris() {
    static SourisQt reelle;
    return sourisChoisie ? *sourisChoisie : reelle;
}

void ChoisirSouris(ISouris *s) { sourisChoisie = s; }
