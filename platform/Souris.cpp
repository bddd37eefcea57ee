// The real pointer over Qt, the choice of pointer and the watch on the presses.
#include "Souris.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

#include <utility>

namespace {
ISouris *sourisChoisie = nullptr;

// Sees the presses before the widget does and lets them through.
class GuetteurAppuis final : public QObject {
  public:
    GuetteurAppuis(QWidget *zone, bool garder, std::function<void()> reveil)
        : QObject(zone), garder_(garder), reveil_(std::move(reveil)) {}

    bool eventFilter(QObject *objet, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            const auto *souris = static_cast<QMouseEvent *>(e);
            if (souris->button() == Qt::LeftButton) {
                // The unit the press fell in, not the nearest: on a screen scaled by 2 the
                // second pixel of a unit comes at half a unit, which rounds into the next one.
                if (garder_)
                    Souris().NoteAppui(QPoint(qFloor(souris->globalPosition().x()),
                                              qFloor(souris->globalPosition().y())));
                if (reveil_)
                    reveil_();
            }
        }
        return QObject::eventFilter(objet, e);
    }

  private:
    bool garder_;
    std::function<void()> reveil_;
};
} // namespace

std::optional<QPoint> ISouris::PrendAppui() {
    if (appuis_.empty())
        return std::nullopt;
    const QPoint p = appuis_.front();
    appuis_.pop_front();
    return p;
}

QPoint SourisQt::Position() { return QCursor::pos(); }
void SourisQt::Deplace(QPoint ecran) { QCursor::setPos(ecran); }
void SourisQt::Parcourt(const std::vector<QPoint> &points) {
    if (!points.empty())
        Deplace(points.back());
}
bool SourisQt::BoutonGauche() { return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0; }

bool SourisQt::DeplacementsVisibles() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qgetenv("XDG_SESSION_TYPE") != QByteArrayLiteral("wayland");
}

ISouris &Souris() {
    static SourisQt reelle;
    return sourisChoisie ? *sourisChoisie : reelle;
}

void ChoisirSouris(ISouris *s) { sourisChoisie = s; }

TAppuisIgnores::TAppuisIgnores() : avant_(Souris().NombreAppuis()) {}

TAppuisIgnores::~TAppuisIgnores() { Souris().OublieAppuisApres(avant_); }

void GuetteAppuis(QWidget *zone, bool garder, std::function<void()> reveil) {
    zone->installEventFilter(new GuetteurAppuis(zone, garder, std::move(reveil)));
}
