// TPixigne: press, drag and release of the two-picture button.
#include "Pixigne.h"
#include "Couleurs.h"
#include "Toile.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

// What a screen reader sees of the button.
class TAccesPixigne : public QAccessibleWidget {
  public:
    explicit TAccesPixigne(TPixigne *b) : QAccessibleWidget(b, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString nom = widget()->accessibleName();
            return nom.isEmpty() ? widget()->toolTip() : nom;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.pressed = Bouton()->Enfonce();
        return etat;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The click may open a modal window: it comes once the reader's call has returned,
        // as the stock button's does, rather than hold the call until that window closes.
        QTimer::singleShot(0, Bouton(), [b = QPointer<TPixigne>(Bouton())] {
            if (b && b->isEnabled())
                b->Actionne();
        });
    }
    QStringList keyBindingsForAction(const QString &action) const override {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

  private:
    TPixigne *Bouton() const { return static_cast<TPixigne *>(widget()); }
};

// Qt asks only while an assistive technology listens.
QAccessibleInterface *FabriqueAcces(const QString &classe, QObject *objet) {
    if (classe == QLatin1String("TPixigne") && objet && objet->isWidgetType())
        return new TAccesPixigne(static_cast<TPixigne *>(objet));
    return nullptr;
}

bool TouchePressee(const QKeyEvent *e) {
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TPixigne::TPixigne(QWidget *parent) : QWidget(parent) {
    static const bool fabrique = [] {
        QAccessible::installFactory(&FabriqueAcces);
        return true;
    }();
    (void)fabrique;
    // Moves must reach us with no button held too, to follow the pointer in and out.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::TabFocus);
}

// A QImage shares its pixels until either side paints: the button's stays as it was given,
// with no copy made at start-up.
void TPixigne::BitmapUp(const QImage &image) {
    update();
    FBitmapUp = image;
}

void TPixigne::BitmapDown(const QImage &image) {
    update();
    FBitmapDown = image;
}

void TPixigne::Place(int gauche, int haut, const QImage &repos, const QImage &enfonce,
                     const QString &hint, bool main) {
    BitmapUp(repos);
    BitmapDown(enfonce);
    setGeometry(gauche, haut, repos.width(), repos.height());
    if (main)
        setCursor(Qt::PointingHandCursor);
    setToolTip(hint);
}

const QImage &TPixigne::ImageAffichee() const { return Enfonce() ? FBitmapDown : FBitmapUp; }

bool CadreDeFocusVisible(const QWidget &w) {
    return w.hasFocus() && w.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool TPixigne::CadreVisible() const { return CadreDeFocusVisible(*this); }

namespace {
// Inside the picture's dark edge and its light bevel.
QRect CadreDe(QSize taille) { return QRect(QPoint(0, 0), taille).adjusted(2, 2, -2, -2); }
} // namespace

void TPixigne::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QImage &image = ImageAffichee();
    PoseImage(p, image.rect(), image);
    if (!CadreVisible())
        return;
    const QRect r = CadreDe(size());
    const QWidget *dessous = parentWidget() ? parentWidget() : this;
    const QColor c = CouleurCadreFocus(image, r, dessous->palette().color(QPalette::Window));
    p.fillRect(r.left(), r.top(), r.width(), 1, c);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, c);
    p.fillRect(r.left(), r.top(), 1, r.height(), c);
    p.fillRect(r.right(), r.top(), 1, r.height(), c);
}

QColor CouleurCadreFocus(const QImage &image, const QRect &cadre, QColor fond) {
    // In the picture's own pixels, which may be denser than the window's.
    const qreal f = image.devicePixelRatio();
    const QRect r(QPoint(qRound(cadre.left() * f), qRound(cadre.top() * f)),
                  QPoint(qRound(cadre.right() * f), qRound(cadre.bottom() * f)));
    double somme = 0;
    int n = 0;
    const auto Ajoute = [&](int x, int y) {
        const QColor c = image.rect().contains(x, y) ? image.pixelColor(x, y) : fond;
        const double a = c.alphaF();
        const auto Canal = [&](double v, double sous) { return v * a + sous * (1 - a); };
        somme += 0.299 * Canal(c.redF(), fond.redF()) + 0.587 * Canal(c.greenF(), fond.greenF()) +
                 0.114 * Canal(c.blueF(), fond.blueF());
        ++n;
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        Ajoute(x, r.top());
        Ajoute(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        Ajoute(r.left(), y);
        Ajoute(r.right(), y);
    }
    return (n == 0 || somme / n > 0.5) ? BleuSurface : JauneSurface;
}

bool TPixigne::Dedans(QPointF p) const {
    // A pointer on the right or bottom edge line (x = width) is already outside.
    const int x = static_cast<int>(std::floor(p.x()));
    const int y = static_cast<int>(std::floor(p.y()));
    return x >= 0 && x < width() && y >= 0 && y < height();
}

void TPixigne::mouseMoveEvent(QMouseEvent *e) {
    const bool dedans = Dedans(e->position());
    if (dedans != FMouseIn) {
        FMouseIn = dedans;
        update();
    }
}

void TPixigne::mousePressEvent(QMouseEvent *e) {
    // A press always comes with the pointer on the button.
    FMouseIn = Dedans(e->position());
    if (e->button() == Qt::LeftButton)
        gaucheEnfonce_ = true;
    if (!FPressed) {
        FPressed = true;
        update();
    }
}

void TPixigne::mouseDoubleClickEvent(QMouseEvent *e) {
    // The press that makes the double click: the button goes down as for any press, but
    // the release that follows clicks nothing.
    mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        gaucheEnfonce_ = false;
        DblClick();
    }
}

void TPixigne::mouseReleaseEvent(QMouseEvent *e) {
    const bool dedans = Dedans(e->position());
    const bool clic = e->button() == Qt::LeftButton && gaucheEnfonce_ && dedans;
    if (e->button() == Qt::LeftButton)
        gaucheEnfonce_ = false;
    if (FPressed) {
        FPressed = false;
        update();
    }
    if (clic)
        Click();
}

void TPixigne::keyPressEvent(QKeyEvent *e) {
    const int k = e->key();
    if (!TouchePressee(e) || (k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter)) {
        QWidget::keyPressEvent(e);
        return;
    }
    // A held key repeats: one click for one press.
    if (e->isAutoRepeat())
        return;
    if (k != Qt::Key_Space) {
        Click();
        return;
    }
    espaceEnfonce_ = true;
    update();
}

void TPixigne::keyReleaseEvent(QKeyEvent *e) {
    if (e->key() != Qt::Key_Space || e->isAutoRepeat() || !espaceEnfonce_) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    espaceEnfonce_ = false;
    update();
    Click();
}

void TPixigne::focusInEvent(QFocusEvent *e) {
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        GuetteRetourSouris();
    // The focus a window gives at its activation draws nothing for a mouse player.
    if (CadreVisible())
        update();
    QWidget::focusInEvent(e);
}

void TPixigne::focusOutEvent(QFocusEvent *e) {
    // Space held while the focus goes elsewhere: no click, as a press dragged off the button.
    if (espaceEnfonce_ || window()->testAttribute(Qt::WA_KeyboardFocusChange))
        update();
    espaceEnfonce_ = false;
    QWidget::focusOutEvent(e);
}

namespace {
class TRetourSouris : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *objet, QEvent *e) override {
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
            objet->isWidgetType()) {
            QWidget *fenetre = static_cast<QWidget *>(objet)->window();
            if (fenetre->testAttribute(Qt::WA_KeyboardFocusChange)) {
                fenetre->setAttribute(Qt::WA_KeyboardFocusChange, false);
                if (QWidget *f = fenetre->focusWidget())
                    f->update();
            }
        }
        return false;
    }
};
} // namespace

void GuetteRetourSouris() {
    static QPointer<TRetourSouris> guetteur;
    if (guetteur || !qApp)
        return;
    guetteur = new TRetourSouris(qApp);
    qApp->installEventFilter(guetteur);
}

bool TPixigne::event(QEvent *e) {
    switch (e->type()) {
    case QEvent::ToolTip:
        if (!ShowHint) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::Leave:
        if (FMouseIn && !FPressed) {
            FMouseIn = false;
            update();
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TPixigne::Click() {
    if (OnClick)
        OnClick();
}

void TPixigne::DblClick() {
    if (OnDblClick)
        OnDblClick();
}
