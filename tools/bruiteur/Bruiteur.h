// The game's default sounds, made from arithmetic alone: the dice rattle and the tune.
#pragma once

#include <cstdint>
#include <vector>

namespace bruiteur {

using Octets = std::vector<std::uint8_t>;

// ivolane.wav: about 0.6 s of dice shaken in the cup and rolling out onto the mat, as
// 16-bit mono PCM at 22 050 Hz. Every click is synthesised: a short burst of noise from a
// fixed-seed generator rung through two or three resonances, so the bytes never change.
Octets Cliquetis();

// ivolane.mid: a cheerful musette waltz in F major, about 47 s, written note by note
// (accordion tune, tuba bass, guitar chords, a light drum), as a format-1 MIDI file.
Octets Air();

} // namespace bruiteur
