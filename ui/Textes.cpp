// The words the game says to a player, from the engine's messages by name.
#include "Textes.h"
#include "TextesJeu.h"

#include <QCoreApplication>

void TraduitLesPhrasesDuJeu() {
    ChoisirTraduction([](const char *contexte, const char *texte) {
        return QCoreApplication::translate(contexte, texte).toStdString();
    });
}

QString TexteMessage(TMessage m) {
    const char *texte = TexteFrancais(m);
    return texte ? QCoreApplication::translate("Messages", texte) : QString();
}

QString NomChampJoueur(int n) {
    return QCoreApplication::translate("Boutons", TexteChampJoueur).arg(n);
}

QString NomBouton(TNomBouton b) {
    return QCoreApplication::translate("Boutons",
                                       TextesNomsBoutons.at(static_cast<std::size_t>(b)));
}
