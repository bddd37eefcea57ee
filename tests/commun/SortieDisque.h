// Sends the game's sound to a file through SDL's disk driver and measures what was written.
#pragma once

#include "Audio.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// While it lives, Audio() is the real players, over SDL2, playing into a raw file (signed 16-bit
// stereo, as the players open the device) instead of a sound card: a test plays, lets real time
// pass (the driver writes at the pace of a real device), then reads the energy of what was
// written. One at a time: the players own the one device.
class SortieDisque {
  public:
    // Below this energy nothing can be heard: silence is written as zeros, but a synthesiser
    // left running may add a stray unit now and then. A sound worth the name is far above it.
    static constexpr double Silence = 1.0;

    SortieDisque() {
        char modele[] = "/tmp/ivolane-son-XXXXXX";
        dossier_ = mkdtemp(modele) ? modele : "/tmp";
        fichier_ = dossier_ + "/sortie.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", fichier_.c_str(), 1);
        ChoisirRendu(IVOLANE_RENDU);
        ChoisirAudio(&audio_);
    }
    ~SortieDisque() {
        ChoisirAudio(nullptr);
        audio_.Ferme();
        ChoisirRendu({});
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code e;
        std::filesystem::remove_all(dossier_, e);
    }
    SortieDisque(const SortieDisque &) = delete;
    SortieDisque &operator=(const SortieDisque &) = delete;

    AudioSdl &Lecteurs() { return audio_; }

    // Real time, for the driver to write: a test clock moves no sound forward.
    static void Laisse(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Root mean square of every sample written, from 0 (silence, or nothing written: the
    // device was never opened) to 32768. Closes the device first so that every buffer is on
    // disk; a later sound opens it again on a fresh file.
    double Energie() {
        audio_.Ferme();
        const std::vector<std::int16_t> e = Echantillons();
        if (e.empty())
            return 0;
        double somme = 0;
        for (std::int16_t v : e)
            somme += static_cast<double>(v) * v;
        return std::sqrt(somme / static_cast<double>(e.size()));
    }

    // What was written, as it lies in the file (no closing).
    std::vector<std::int16_t> Echantillons() const {
        std::ifstream f(fichier_, std::ios::binary);
        std::vector<std::int16_t> e;
        std::int16_t v;
        while (f.read(reinterpret_cast<char *>(&v), sizeof v))
            e.push_back(v);
        return e;
    }

    const std::string &Fichier() const { return fichier_; }

  private:
    std::string dossier_;
    std::string fichier_;
    AudioSdl audio_;
};
