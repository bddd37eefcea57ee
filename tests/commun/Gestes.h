// What a test or a benchmark does to the windows as a person would: clicks, and boxes closed.
#pragma once

#include "General.h"
#include "Info.h"
#include "Pompe.h"
#include "Resultat.h"
#include "Systeme.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

enum class Battement { Arrete, EnMarche };

// The program's windows made as at start-up, the main one shown and painted; nullptr when they
// cannot be made. The heartbeat is stopped unless the caller lets it beat: the caller's own
// calls are then the only ticks.
inline std::unique_ptr<TCadreGeneral> OuvreFenetresDuJeu(Battement pouls = Battement::Arrete) {
    std::unique_ptr<TCadreGeneral> f = CreeFenetres();
    if (!f)
        return nullptr;
    if (pouls == Battement::Arrete)
        f->Timer1->Enabled(false);
    f->show();
    TraiteMessages();
    return f;
}

// A left click at a point of a widget, as the desktop sends it.
inline void CliqueEn(QWidget *w, QPointF p) {
    QMouseEvent appui(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent lache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QApplication::sendEvent(w, &lache);
}

// A left click in the middle of a button.
inline void CliqueAuMilieu(QWidget *b) {
    CliqueEn(b, QPointF(b->width() / 2.0, b->height() / 2.0));
}

// Closes every message and the hall of fame as soon as they show, for the cases that let the
// computer play whole games; counts the halls of fame and runs `auPalmares` as each one shows.
struct FermeurAutomatique : QObject {
    int palmares = 0;
    std::function<void()> auPalmares;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::Show)
            return false;
        if (auto *message = qobject_cast<TInfobox *>(o))
            QTimer::singleShot(0, message, [message] { message->Sortie(); });
        if (auto *p = qobject_cast<TPalmares *>(o)) {
            ++palmares;
            if (auPalmares)
                auPalmares();
            QTimer::singleShot(0, p, [p] { p->Pixigne1->OnClick(); });
        }
        return false;
    }
};
