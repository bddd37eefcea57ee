// The test clock's wait and the recording audio players.
#include "Factices.h"

void HorlogeTest::Attendre(double ms) {
    // A zero or negative wait changes nothing, so the time never runs backwards.
    if (ms > 0)
        temps_ += ms;
}

bool AudioFactice::SortieDisponible() {
    appels.push_back({Genre::SortieDisponible, {}});
    panne_ = sortie ? TPanneSon::Aucune : panneSortie;
    return sortie;
}

bool AudioFactice::JoueEffet(const std::string &fichier) {
    appels.push_back({Genre::JoueEffet, fichier});
    effetJoue = sortie && fichiersJouables;
    // A missing output hides a refused file: the file's own fault is reported only when there is
    // an output.
    panne_ = !sortie ? panneSortie : effetJoue ? TPanneSon::Aucune : TPanneSon::FichierRefuse;
    return effetJoue;
}

void AudioFactice::ArreteEffet() {
    appels.push_back({Genre::ArreteEffet, {}});
    effetJoue = false;
}

bool AudioFactice::JoueMusique(const std::string &fichier) {
    appels.push_back({Genre::JoueMusique, fichier});
    musiqueOuverte = musiqueJoue = sortie && fichiersJouables && banque;
    // The first cause in this order wins: with an output but neither bank nor playable files, the
    // answer is SansBanque.
    panne_ = !sortie             ? panneSortie
             : !banque           ? TPanneSon::SansBanque
             : !fichiersJouables ? TPanneSon::FichierRefuse
                                 : TPanneSon::Aucune;
    return musiqueJoue;
}

void AudioFactice::ArreteMusique() {
    appels.push_back({Genre::ArreteMusique, {}});
    // Clearing musiqueOuverte as well keeps a stopped piece from passing for a finished one in
    // MusiqueFinie.
    musiqueOuverte = musiqueJoue = false;
}
