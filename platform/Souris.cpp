// The real pointer over Qt, the choice of pointer and the watch on the presses.
#include "Souris.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <utility>

#include <dlfcn.h>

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

namespace {
// Xlib's calls, found in the library Qt's X11 platform has already loaded: the game links no X
// library of its own, and off X11 they are not there.
struct Xlib {
    using Display = void;
    using Window = unsigned long;
    Window (*DefaultRootWindow)(Display *) = nullptr;
    int (*WarpPointer)(Display *, Window, Window, int, int, unsigned, unsigned, int, int) = nullptr;
    int (*Flush)(Display *) = nullptr;
    Display *affichage = nullptr;
    Window racine = 0;
};

const Xlib *XlibDeQt() {
    static const Xlib *const x = []() -> const Xlib * {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        void *bibliotheque = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!x11 || !x11->display() || !bibliotheque)
            return nullptr;
        static Xlib f;
        f.DefaultRootWindow = reinterpret_cast<decltype(f.DefaultRootWindow)>(
            dlsym(bibliotheque, "XDefaultRootWindow"));
        f.WarpPointer =
            reinterpret_cast<decltype(f.WarpPointer)>(dlsym(bibliotheque, "XWarpPointer"));
        f.Flush = reinterpret_cast<decltype(f.Flush)>(dlsym(bibliotheque, "XFlush"));
        if (!f.DefaultRootWindow || !f.WarpPointer || !f.Flush)
            return nullptr;
        f.affichage = x11->display();
        f.racine = f.DefaultRootWindow(f.affichage);
        return &f;
    }();
    return x;
}
} // namespace

QPoint SourisQt::Position() { return QCursor::pos(); }

void SourisQt::Deplace(QPoint ecran) {
    const Xlib *x = XlibDeQt();
    if (!x) {
        QCursor::setPos(ecran);
        return;
    }
    // Qt's own conversion to the device's pixels: the screen's corner stays, the rest scales.
    QScreen *ecranQt = QGuiApplication::screenAt(ecran);
    if (!ecranQt)
        ecranQt = QGuiApplication::primaryScreen();
    const QPoint coin = ecranQt ? ecranQt->geometry().topLeft() : QPoint();
    const QPoint natif = (ecran - coin) * (ecranQt ? ecranQt->devicePixelRatio() : 1.0) + coin;
    x->WarpPointer(x->affichage, 0, x->racine, 0, 0, 0, 0, natif.x(), natif.y());
    x->Flush(x->affichage);
}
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
