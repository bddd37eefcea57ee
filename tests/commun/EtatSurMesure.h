// The bytes of an ETAT.YAM for a test, built line by line from the default file's.
#pragma once

#include <array>
#include <string>
#include <utility>

// Where a case says nothing, the line is the default file's: a demonstration that has not
// begun (empty sheets, "YAM" alone, an empty mat). Lines end with CR LF, as the game writes.
struct EtatSurMesure {
    EtatSurMesure() { feuilles.fill(std::string(42, '9')); }

    // Line j (1..8): the 14 cells of column j, 3 digits each, "999" for an empty one.
    EtatSurMesure &Feuille(int j, std::string cellules) {
        feuilles[static_cast<std::size_t>(j - 1)] = std::move(cellules);
        return *this;
    }
    // Line 9: the roster line.
    EtatSurMesure &Engages(std::string ligne) {
        engages = std::move(ligne);
        return *this;
    }
    // Line 21: the dice, those set aside, the options, the round, the player, the throw...
    EtatSurMesure &Fin(std::string ligne) {
        fin = std::move(ligne);
        return *this;
    }

    std::string Octets() const {
        std::string f;
        for (const auto &l : feuilles)
            f += l + "\r\n";
        f += engages + "\r\n";
        for (int r = 0; r <= 10; ++r)
            f += std::string(31, '0') + "\r\n";
        return f + fin + "\r\n";
    }

  private:
    std::array<std::string, 8> feuilles;
    std::string engages = "YAM";
    std::string fin = "11111111111114150";
};
