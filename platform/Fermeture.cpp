// The closing flag, the exit code and the waits that closing ends.
#include "Fermeture.h"

#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace {
bool fermeture = false;
int codeSortie = 0;
std::vector<QEventLoop *> attentes;
} // namespace

bool Fermeture() { return fermeture; }
int CodeSortie() { return codeSortie; }

void NoteFermeture(int code) {
    if (!fermeture)
        codeSortie = code;
    fermeture = true;
    for (QEventLoop *b : attentes)
        b->exit(0);
}

void AnnuleFermeture() {
    fermeture = false;
    codeSortie = 0;
}

void EnregistreAttente(QEventLoop *boucle) { attentes.push_back(boucle); }
void RetireAttente(QEventLoop *boucle) { std::erase(attentes, boucle); }
