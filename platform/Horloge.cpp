// The real clock of the waits and the choice of clock.
#include "Horloge.h"
#include "Fermeture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace {
IHorloge *horlogeChoisie = nullptr;

QElapsedTimer &Depart() {
    // Started once, by the first call, so times count from the first reading.
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
} // namespace

double HorlogeReelle::Maintenant() { return static_cast<double>(Depart().nsecsElapsed()) / 1.0e6; }

void HorlogeReelle::Attendre(double ms) {
    // Tested before the loop starts, because NoteFermeture only ends loops already registered.
    if (Fermeture() || ms <= 0)
        return;
    QEventLoop boucle;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    minuterie.setTimerType(Qt::PreciseTimer);
    QObject::connect(&minuterie, &QTimer::timeout, &boucle, &QEventLoop::quit);
    // Closing ends this loop too.
    minuterie.start(static_cast<int>(std::ceil(ms)));
    // NoteFermeture reaches this loop through the stored pointer. The loop lives on this stack
    // frame, so it must be withdrawn before returning, or a later closing would call a destroyed
    // object.
    EnregistreAttente(&boucle);
    boucle.exec();
    RetireAttente(&boucle);
}

IHorloge &Horloge() {
    static HorlogeReelle reelle;
    return horlogeChoisie ? *horlogeChoisie : reelle;
}

void ChoisirHorloge(IHorloge *h) { horlogeChoisie = h; }
