// Program entry: the application, the nine windows, the message loop.
#include "General.h"
#include "Pompe.h"
#include "Systeme.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    TitreApplication(QStringLiteral("Ivolane 2010"));
    if (!CreeFenetres())
        return CodeSortie();
    CadreGeneral->show();
    const int code = application.exec();
    DetruitFenetres();
    return Fermeture() ? CodeSortie() : code;
}
