// Message pump, waits and program end over Qt's event loop.
#include "Pompe.h"
#include "Horloge.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {
bool fermeture = false;
int codeSortie = 0;
} // namespace

void TraiteMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void AttendMessages(double ms) {
    if (fermeture)
        return;
    if (ms == 5) {
        for (int i = 0; i < 500 && !fermeture; ++i)
            TraiteMessages();
        return;
    }
    IHorloge &horloge = Horloge();
    const double fin = horloge.Maintenant() + ms;
    for (;;) {
        TraiteMessages();
        if (fermeture)
            return;
        const double reste = fin - horloge.Maintenant();
        if (reste <= 0)
            return;
        horloge.Attendre(reste);
    }
}

void Terminer(int code) {
    if (!fermeture)
        codeSortie = code;
    fermeture = true;
    // Leaves every nested loop (waits, modal windows) and then the main one.
    QCoreApplication::exit(codeSortie);
}

bool Fermeture() { return fermeture; }
int CodeSortie() { return codeSortie; }

void AnnuleFermeture() {
    fermeture = false;
    codeSortie = 0;
}
