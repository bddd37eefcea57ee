// TFenetreModale: fixed size, no title-bar button, closed by its own buttons.
#include "Modale.h"
#include "Disposition.h"
#include "Pixigne.h"
#include "Pompe.h"
#include "Toile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

TFenetreModale::TFenetreModale(QWidget *parent, const QString &titre, QSize client, QColor fond,
                               Place place, QPoint position)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      place_(place), position_(position) {
    setWindowTitle(titre);
    setFixedSize(client);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fond);
    setPalette(pal);
    setFont(PolicePoints(QStringLiteral("MS Sans Serif"), 8));
}

void TFenetreModale::Ferme() {
    parBouton_ = true;
    done(QDialog::Accepted);
    parBouton_ = false;
}

void TFenetreModale::reject() {
    // Escape.
    if (Fermeture())
        QDialog::reject();
    else
        FermetureDemandee();
}

void TFenetreModale::BoutonParDefaut(TPixigne *b, QWidget *premier) {
    defaut_ = b;
    premier_ = premier ? premier : b;
    premier_->setFocus();
}

void TFenetreModale::keyPressEvent(QKeyEvent *e) {
    const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (entree && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && defaut_) {
        // The key that opened the window may still be held: its repeats must not answer it.
        if (!e->isAutoRepeat() && defaut_->isVisible() && defaut_->isEnabled())
            defaut_->Actionne();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFenetreModale::closeEvent(QCloseEvent *e) {
    if (parBouton_ || Fermeture()) {
        QDialog::closeEvent(e);
        return;
    }
    // The desktop's close request: the window answers as one of its buttons would, once this
    // request is over.
    e->ignore();
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !Fermeture())
            FermetureDemandee();
    });
}

void TFenetreModale::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // The keyboard's state of the window it was opened from: a window opened by a key shows
    // its focus at once, one opened by a click none (Qt keeps the flag of a former showing).
    if (parentWidget()) {
        const bool clavier = parentWidget()->window()->testAttribute(Qt::WA_KeyboardFocusChange);
        setAttribute(Qt::WA_KeyboardFocusChange, clavier);
        if (clavier)
            GuetteRetourSouris();
    }
    if (premier_ && qobject_cast<TPixigne *>(focusWidget()))
        premier_->setFocus();
    // The window's corner as the game gives it: the outer corner of a frame of BordX pixels
    // with a caption of BordY. A desktop's real frame is known only after a first showing,
    // and differs from one desktop to the next: the client area is placed instead, from
    // that frame, and so lands at the same place at every showing.
    const QSize cadre = size() + QSize(2 * BordX, BordY + BordX);
    QPoint coin = position_;
    if (place_ == Place::Centree) {
        const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!ecran)
            return;
        QRect r(QPoint(0, 0), cadre);
        r.moveCenter(ecran->geometry().center());
        coin = r.topLeft();
    }
    setGeometry(QRect(coin + QPoint(BordX, BordY), size()));
}

// The desktop has no caption colour to ask for; the selection colour is its nearest kin.
QColor CouleurTitreActif() {
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}
