// What the game and ivolane-rendu, the process that synthesises a MIDI piece, agree on.
#pragma once

#include <cstddef>

namespace Synthese {
// The device's rate, which the players open unchanged.
inline constexpr int Frequence = 44100;
// A block, as SDL2_mixer asked FluidSynth for: 16-bit stereo frames.
inline constexpr std::size_t Trames = 4096;
inline constexpr std::size_t OctetsParTrame = 4;
inline constexpr std::size_t OctetsParBloc = Trames * OctetsParTrame;
// Ten minutes at most: a longer piece ends there.
inline constexpr std::size_t BlocsMax = std::size_t{600} * Frequence / Trames;
// Written once FluidSynth has taken the bank and the piece, before the first block; a process
// that ends without it refused the piece, with this status when FluidSynth is not on the system.
inline constexpr char Pret = 'P';
inline constexpr int SansFluidSynth = 2;
} // namespace Synthese
