// Message pump, waits and program end over Qt's event loop.
#include "Pompe.h"
#include "Horloge.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

namespace {
// Waiting and closing work together here: Terminer records the closing first, so a wait in
// progress sees Fermeture after its next pass of messages and returns. This flag tells Terminer
// whether exec is running.
bool boucleLancee = false;
} // namespace

void TraiteMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void AttendMessages(double ms) {
    if (Fermeture())
        return;
    IHorloge &horloge = Horloge();
    // The end is fixed once, so time spent in handlers counts: of 100 ms, 30 spent there leave 70
    // to wait.
    const double fin = horloge.Maintenant() + ms;
    for (;;) {
        TraiteMessages();
        if (Fermeture())
            return;
        const double reste = fin - horloge.Maintenant();
        if (reste <= 0)
            return;
        horloge.Attendre(reste);
    }
}

int BoucleDeMessages() {
    boucleLancee = true;
    const int code = QApplication::exec();
    boucleLancee = false;
    return Fermeture() ? CodeSortie() : code;
}

void Terminer(int code) {
    NoteFermeture(code);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            d->done(QDialog::Rejected);
    if (boucleLancee)
        QCoreApplication::exit(CodeSortie());
}
