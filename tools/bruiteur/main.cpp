// ivolane-bruiteur <folder>: writes ivolane.wav and ivolane.mid there.
#include "Bruiteur.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Generates the two sounds in memory and writes each one whole into the given folder, replacing
// any earlier copy; the exit code is 0 on success, 1 when a write fails, 2 on wrong usage.
bool Ecrit(const std::string &chemin, const bruiteur::Octets &octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(octets.data()),
            static_cast<std::streamsize>(octets.size()));
    f.close();
    // Tested after close(), so one check covers a failed open, write or final flush.
    if (!f) {
        std::fprintf(stderr, "ivolane-bruiteur : impossible d'écrire %s\n", chemin.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : ivolane-bruiteur <dossier>\n");
        return 2;
    }
    const std::string dossier = argv[1];
    // If the WAV cannot be written, && skips the tune entirely.
    const bool ok = Ecrit(dossier + "/ivolane.wav", bruiteur::Cliquetis()) &&
                    Ecrit(dossier + "/ivolane.mid", bruiteur::Air());
    return ok ? 0 : 1;
}
