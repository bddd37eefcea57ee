// The choice of players.
#include "Audio.h"

namespace {
IAudio *audioChoisi = nullptr;
}

IAudio &Audio() {
    // Built at the first sound: constructing it opens nothing.
    static AudioSdl reel;
    return audioChoisi ? *audioChoisi : reel;
}

void ChoisirAudio(IAudio *a) { audioChoisi = a; }
