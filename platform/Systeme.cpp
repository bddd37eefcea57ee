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

#include <utility>

namespace {
// Small services over Qt's application object, and a timer with a switch. TMinuterie's two flags,
// on and awake or asleep, are never both true; the QTimer's timeouts go through Top, which checks
// them before running the handler. TPauseMinuterie works that same switch around a handler.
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
    // The style reads this value at each request, so once it is installed a later call only
    // changes the number.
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

namespace {
bool topsManuels = false;
} // namespace

void ChoisirTopsManuels(bool manuels) { topsManuels = manuels; }

TMinuterie::TMinuterie(int intervalle, std::function<void()> surTop, QObject *parent)
    : QObject(parent), timer_(new QTimer(this)), surTop_(std::move(surTop)) {
    timer_->setInterval(intervalle);
    connect(timer_, &QTimer::timeout, this, [this] { Top(); });
}

void TMinuterie::Enabled(bool actif) {
    endormie_ = false;
    // Switching on a timer already awake leaves its current interval running. One asleep has
    // actif_ false, so it passes this test and starts a whole interval.
    if (actif && !actif_) {
        actif_ = true;
        // With manual ticks actif_ is still set, so Top fires although the QTimer never starts.
        if (!topsManuels)
            timer_->start();
    } else if (!actif) {
        actif_ = false;
        timer_->stop();
    }
}

bool TMinuterie::Enabled() const { return endormie_ || actif_; }

void TMinuterie::Dort() {
    if (!actif_)
        return;
    actif_ = false;
    timer_->stop();
    endormie_ = true;
}

void TMinuterie::Reveille() {
    if (!endormie_)
        return;
    endormie_ = false;
    actif_ = true;
    if (!topsManuels)
        timer_->start();
}

void TMinuterie::Top() {
    if (actif_ && surTop_)
        surTop_();
}

// The state is read before the switch goes off. When pauses nest, the outer one notes true and the
// inner false, so the inner end leaves the timer off and only the outer turns it on again.
TPauseMinuterie::TPauseMinuterie(TMinuterie *m) : m_(m), etait_(m && m->Enabled()) {
    if (m_)
        m_->Enabled(false);
}

TPauseMinuterie::~TPauseMinuterie() {
    if (m_)
        m_->Enabled(etait_);
}

int TMinuterie::Intervalle() const { return timer_->interval(); }

void Executer(const QString &fichier, const QString &parametres, const QString &dossier,
              ModeAffichage /*mode*/) {
    if (fichier.isEmpty())
        return;
    const QDir repertoire(dossier.isEmpty() ? QDir::currentPath() : dossier);
    // An absolute `fichier` is kept as it is; a relative one is looked for in `repertoire`.
    const QFileInfo cible(repertoire.absoluteFilePath(fichier));
    if (!cible.exists())
        return;
    // Directories usually carry the execute permission too, so isFile keeps them for the desktop
    // to open.
    if (cible.isFile() && cible.isExecutable()) {
        QProcess::startDetached(cible.absoluteFilePath(), QProcess::splitCommand(parametres),
                                repertoire.absolutePath());
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(cible.absoluteFilePath()));
}
