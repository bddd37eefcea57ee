// Message pump, waits and program end over Qt's event loop.
#include "Pompe.h"
#include "Horloge.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace {
bool fermeture = false;
int codeSortie = 0;
bool boucleLancee = false;
constexpr int ToursParDefaut = 500;
int tours = ToursParDefaut;
std::vector<QEventLoop *> attentes;
} // namespace

void TraiteMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void AttendMessages(double ms) {
    if (fermeture)
        return;
    if (ms == 5) {
        for (int i = 0; i < tours && !fermeture; ++i)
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

void ChoisirToursDeMessages(int n) { tours = n > 0 ? n : ToursParDefaut; }

int BoucleDeMessages() {
    boucleLancee = true;
    const int code = QApplication::exec();
    boucleLancee = false;
    return fermeture ? codeSortie : code;
}

void Terminer(int code) {
    if (!fermeture)
        codeSortie = code;
    fermeture = true;
    for (QEventLoop *b : attentes)
        b->exit(0);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            d->done(QDialog::Rejected);
    if (boucleLancee)
        QCoreApplication::exit(codeSortie);
}

void EnregistreAttente(QEventLoop *boucle) { attentes.push_back(boucle); }
void RetireAttente(QEventLoop *boucle) { std::erase(attentes, boucle); }

bool Fermeture() { return fermeture; }
int CodeSortie() { return codeSortie; }

void AnnuleFermeture() {
    fermeture = false;
    codeSortie = 0;
}
