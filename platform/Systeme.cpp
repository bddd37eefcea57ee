// Title, hint pause, timers, window restore and shell open over Qt.
#include "Systeme.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProxyStyle>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
int pauseBulle = 700;

// Qt takes the hint pause from the style; this one wraps the usual style and says ours.
class StylePause final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint indice, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *retour) const override {
        if (indice == SH_ToolTip_WakeUpDelay)
            return pauseBulle;
        return QProxyStyle::styleHint(indice, option, widget, retour);
    }
};
} // namespace

void TitreApplication(const QString &titre) { QCoreApplication::setApplicationName(titre); }

void PauseBulle(int ms) {
    pauseBulle = ms;
    if (!dynamic_cast<StylePause *>(QApplication::style()))
        QApplication::setStyle(new StylePause);
}

int PauseBulleActuelle() {
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

void RestaureSiReduite(QWidget *fenetre) {
    if (fenetre && fenetre->isMinimized())
        fenetre->showNormal();
}

void MontreCurseurAide() { QApplication::setOverrideCursor(Qt::WhatsThisCursor); }

void RetireCurseurAide() {
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TMinuterie::TMinuterie(int intervalle, std::function<void()> surTop, QObject *parent)
    : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(intervalle);
    connect(timer_, &QTimer::timeout, this, std::move(surTop));
}

void TMinuterie::Enabled(bool actif) {
    endormie_ = false;
    if (actif && !timer_->isActive())
        timer_->start();
    else if (!actif)
        timer_->stop();
}

bool TMinuterie::Enabled() const { return endormie_ || timer_->isActive(); }

void TMinuterie::Dort() {
    if (!timer_->isActive())
        return;
    timer_->stop();
    endormie_ = true;
}

void TMinuterie::Reveille() {
    if (!endormie_)
        return;
    endormie_ = false;
    timer_->start();
}

int TMinuterie::Intervalle() const { return timer_->interval(); }

void Executer(const QString &fichier, const QString &parametres, const QString &dossier,
              ModeAffichage /*mode*/) {
    if (fichier.isEmpty())
        return;
    const QDir repertoire(dossier.isEmpty() ? QDir::currentPath() : dossier);
    const QFileInfo cible(repertoire.absoluteFilePath(fichier));
    if (!cible.exists())
        return;
    if (cible.isFile() && cible.isExecutable()) {
        QProcess::startDetached(cible.absoluteFilePath(), QProcess::splitCommand(parametres),
                                repertoire.absolutePath());
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(cible.absoluteFilePath()));
}
