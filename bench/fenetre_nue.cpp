// ivolane-fenetre-nue: a bare Qt window of the game's size, painted once with a gradient (a
// picture of many colours, so that ivolane-mesure-image sees it painted). The floor the game's
// start-up, memory and answers are measured against. Measures, asserts nothing.
// `ivolane-fenetre-nue son` also opens SDL2's audio device as the game's players open it, and
// plays silence: the floor of any game that makes a sound through SDL2.
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <SDL.h>

#include <cstring>

#include <dlfcn.h>

namespace {
class FenetreNue final : public QWidget {
  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        QLinearGradient degrade(0, 0, width(), height());
        degrade.setColorAt(0, Qt::darkGreen);
        degrade.setColorAt(1, Qt::white);
        p.fillRect(rect(), degrade);
    }
};
void Silence(void *, Uint8 *flux, int octets) { std::memset(flux, 0, std::size_t(octets)); }

bool OuvreLeSon() {
    void *b = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!b)
        return false;
    const auto init = reinterpret_cast<decltype(&SDL_InitSubSystem)>(dlsym(b, "SDL_InitSubSystem"));
    const auto ouvre =
        reinterpret_cast<decltype(&SDL_OpenAudioDevice)>(dlsym(b, "SDL_OpenAudioDevice"));
    const auto joue =
        reinterpret_cast<decltype(&SDL_PauseAudioDevice)>(dlsym(b, "SDL_PauseAudioDevice"));
    if (!init || !ouvre || !joue || init(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec voulu{};
    voulu.freq = 44100;
    voulu.format = AUDIO_S16SYS;
    voulu.channels = 2;
    voulu.samples = 1024;
    voulu.callback = &Silence;
    const SDL_AudioDeviceID sortie = ouvre(nullptr, 0, &voulu, nullptr, 0);
    if (sortie == 0)
        return false;
    joue(sortie, 0);
    return true;
}
} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    FenetreNue fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.setFixedSize(528, 339);
    fenetre.show();
    if (argc > 1 && std::strcmp(argv[1], "son") == 0 && !OuvreLeSon())
        return 1;
    return QApplication::exec();
}
