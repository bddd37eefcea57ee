// TFenetreModale: fixed size, no title-bar button, closed by its own buttons only.
#include "Modale.h"
#include "Pompe.h"
#include "Toile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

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
    if (place_ == Place::Fixe)
        move(position_);
}

void TFenetreModale::Ferme() {
    parBouton_ = true;
    done(QDialog::Accepted);
    parBouton_ = false;
}

void TFenetreModale::reject() {
    // Escape: the window has no cancel key, its buttons answer.
    if (Fermeture())
        QDialog::reject();
}

void TFenetreModale::closeEvent(QCloseEvent *e) {
    if (parBouton_ || Fermeture())
        QDialog::closeEvent(e);
    else
        e->ignore();
}

void TFenetreModale::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (place_ == Place::Fixe) {
        move(position_);
        return;
    }
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    QRect r = frameGeometry();
    r.moveCenter(ecran->geometry().center());
    move(r.topLeft());
}

// The desktop has no caption colour to ask for; the selection colour is its nearest kin.
QColor CouleurTitreActif() {
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}
