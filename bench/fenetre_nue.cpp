// ivolane-fenetre-nue: a bare Qt window of the game's size, painted once with a gradient (a
// picture of many colours, so that ivolane-mesure-image sees it painted). The floor the game's
// start-up, memory and answers are measured against. Measures, asserts nothing.
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace {
class FenetreNue final : public QWidget {
  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        QLinearGradient degrade(0, 0, width(), height());
        degrade.setColorAt(0, Qt::darkGreen);
        degrade.setColorAt(1, Qt::white);
        p.fillRect(rect(), degrade);
    }
};
} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    FenetreNue fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.setFixedSize(528, 339);
    fenetre.show();
    return QApplication::exec();
}
