// corvane.exe: the maker's window, opened by the game's "Corvane système" button.
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// Shows one window of fixed width with a picture, a French text about the maker and a close
// button, then runs the Qt event loop and returns its exit code once the window is closed.
int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane système"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/ivolane.png")));

    // Declared after application, so it is destroyed first, as Qt requires of widgets.
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Corvane système"));

    // Created without a parent: the layout's addWidget hands it to fenetre, which deletes it.
    auto *marque = new QLabel;
    marque->setPixmap(QPixmap(QStringLiteral(":/images/corvane_repos.png")));
    marque->setAlignment(Qt::AlignCenter);

    auto *texte = new QLabel(
        QStringLiteral("<p><b>Corvane système</b> fait de petits jeux pour jouer en famille, "
                       "sans prétention et sans publicité.</p>"
                       "<p><b>Ivolane 2010</b> est son Yams : cinq dés, trois lancers par tour, "
                       "seul contre le record, à plusieurs autour de la même machine, "
                       "ou contre l'ordinateur.</p>"
                       "<p>Merci de jouer avec nous !</p>"));
    texte->setWordWrap(true);
    texte->setTextFormat(Qt::RichText);

    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    boutons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
    // The Close button has the reject role, so its click emits rejected; closing the only window
    // then ends exec().
    QObject::connect(boutons, &QDialogButtonBox::rejected, &fenetre, &QWidget::close);

    auto *colonne = new QVBoxLayout(&fenetre);
    colonne->addWidget(marque);
    colonne->addWidget(texte);
    colonne->addWidget(boutons);
    fenetre.setFixedWidth(320);
    fenetre.show();
    return application.exec();
}
