// The real random source and the fixed one of the tests.
#include "Hasard.h"

#include <chrono>

namespace {
// Not owned: the chosen source must outlive its use here; null means the real one.
IHasard *hasardChoisi = nullptr;
}

HasardReel::HasardReel() { Reinitialise(); }

void HasardReel::Reinitialise() {
    const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the count's upper half into the lower, since the seed keeps only 32 bits.
    moteur_.seed(static_cast<std::mt19937::result_type>(t ^ (t >> 32)));
}

int HasardReel::Tirage(int n) {
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(moteur_);
}

int HasardFixe::Tirage(int n) {
    if (n <= 0 || tirages_.empty())
        return 0;
    const int v = tirages_[suivant_ % tirages_.size()];
    ++suivant_;
    // The second modulo lifts negative draws into range: -1 with n = 6 gives 5.
    return ((v % n) + n) % n;
}

IHasard &Hasard() {
    static HasardReel reel;
    return hasardChoisi ? *hasardChoisi : reel;
}

void ChoisirHasard(IHasard *h) { hasardChoisi = h; }
