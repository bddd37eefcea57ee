// Program entry: the application, the nine windows, the message loop.
#include "General.h"
#include "Plateforme.h"
#include "Pompe.h"

#include <QApplication>

int main(int argc, char **argv) {
    ChoisitPlateforme();
    QApplication application(argc, argv);
    if (!CreeFenetres())
        return CodeSortie();
    CadreGeneral->show();
    const int code = BoucleDeMessages();
    DetruitFenetres();
    return code;
}
