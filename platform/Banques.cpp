// Where the General MIDI bank lies: read by the players and by ivolane-rendu.
#include "Audio.h"

#include <algorithm>
#include <filesystem>

// Works out which SoundFont paths the players load, and whether at least one exists on disk. A
// non-empty sdlSoundfonts string wins outright: it is split at semicolons and no folder is
// searched. Otherwise the colon-separated data folders are searched for a few known names, and the
// mixer's default path stands in when none is found. The availability check tests that same list,
// so it follows the same choice.
std::string BanqueDeSons(const std::string &dossiersDonnees) {
    const std::string dossiers =
        dossiersDonnees.empty() ? std::string("/usr/local/share:/usr/share") : dossiersDonnees;
    // The default names first: they are what the system's administrator chose.
    static const char *const noms[] = {"sounds/sf2/default-GM.sf2", "soundfonts/default.sf2",
                                       "sounds/sf2/TimGM6mb.sf2", "sounds/sf2/FluidR3_GM.sf2"};
    // Names outrank folders: with the default folders, /usr/share/sounds/sf2/default-GM.sf2 beats
    // /usr/local/share/soundfonts/default.sf2.
    for (const char *nom : noms) {
        std::size_t debut = 0;
        while (debut <= dossiers.size()) {
            std::size_t fin = dossiers.find(':', debut);
            if (fin == std::string::npos)
                fin = dossiers.size();
            const std::string dossier = dossiers.substr(debut, fin - debut);
            // Advanced before the empty-folder test, or its continue would loop forever on "a::b".
            debut = fin + 1;
            if (dossier.empty())
                continue;
            const std::filesystem::path chemin = std::filesystem::path(dossier) / nom;
            std::error_code erreur;
            // A link whose target is gone (an alternative left dangling) is no bank.
            if (std::filesystem::is_regular_file(chemin, erreur))
                return chemin.string();
        }
    }
    return {};
}

std::vector<std::string> BanquesNommees(const char *sdlSoundfonts) {
    std::vector<std::string> banques;
    const std::string liste = sdlSoundfonts ? sdlSoundfonts : "";
    std::size_t debut = 0;
    while (debut < liste.size()) {
        std::size_t fin = liste.find(';', debut);
        if (fin == std::string::npos)
            fin = liste.size();
        // Empty entries are dropped: "a;;b" gives a and b.
        if (fin > debut)
            banques.push_back(liste.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return banques;
}

std::vector<std::string> BanquesDuLecteur(const char *sdlSoundfonts,
                                          const std::string &dossiersDonnees) {
    // A value of ";" counts as set and yields an empty list, with no fallback to the folders.
    if (sdlSoundfonts && *sdlSoundfonts)
        return BanquesNommees(sdlSoundfonts);
    const std::string banque = BanqueDeSons(dossiersDonnees);
    return {banque.empty() ? BanqueParDefautDuMixer : banque};
}

bool BanqueDisponible(const char *sdlSoundfonts, const std::string &dossiersDonnees) {
    const std::vector<std::string> banques = BanquesDuLecteur(sdlSoundfonts, dossiersDonnees);
    // One existing file is enough; an empty list gives false.
    return std::any_of(banques.begin(), banques.end(), [](const std::string &chemin) {
        std::error_code erreur;
        return std::filesystem::is_regular_file(chemin, erreur);
    });
}
