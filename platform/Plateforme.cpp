// The choice of the Qt platform from the session's variables.
#include "Plateforme.h"

#include <QByteArray>

#include <thread>

#include <dlfcn.h>

std::string PlateformeVoulue(std::string_view qtQpaPlatform, std::string_view waylandDisplay,
                             std::string_view xdgSessionType, std::string_view display) {
    if (!qtQpaPlatform.empty())
        return {};
    const bool wayland = !waylandDisplay.empty() || xdgSessionType == "wayland";
    if (!wayland || display.empty())
        return {};
    // Qt tries the platforms of the list in turn: without a working XWayland the game
    // still opens, on Wayland, with a pointer it cannot move.
    return "xcb;wayland";
}

void ChoisitPlateforme() {
    auto valeur = [](const char *nom) { return qgetenv(nom).toStdString(); };
    const std::string voulue =
        PlateformeVoulue(valeur("QT_QPA_PLATFORM"), valeur("WAYLAND_DISPLAY"),
                         valeur("XDG_SESSION_TYPE"), valeur("DISPLAY"));
    if (!voulue.empty())
        qputenv("QT_QPA_PLATFORM", voulue.c_str());
}

void PrepareLesPolices() {
    // fontconfig is Qt's, already loaded with it: nothing to link, and nothing done without it.
    const auto lis = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (lis)
        std::thread(lis).detach();
}
