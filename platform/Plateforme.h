// The Qt platform the game asks for on the person's desktop.
#pragma once

#include <string>
#include <string_view>

// The game moves the pointer and places its window, which Wayland forbids a program and
// X11 allows: on a Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE "wayland")
// with an X server at hand (DISPLAY set, as XWayland sets it), the answer is X11 first,
// then Wayland should that server not answer. Empty: Qt chooses as it always does, also
// when the person has chosen a platform (QT_QPA_PLATFORM). The arguments are the values of
// those four variables, empty when unset.
std::string PlateformeVoulue(std::string_view qtQpaPlatform, std::string_view waylandDisplay,
                             std::string_view xdgSessionType, std::string_view display);

// Puts that answer into QT_QPA_PLATFORM; called before the application object is made.
void ChoisitPlateforme();

// Reads the system's font configuration on a thread of its own, while the application object
// connects to the display: the first text the windows draw then finds it read (10 to 20 ms the
// start would otherwise wait). Qt's own reading is the same call, safe from two threads.
void PrepareLesPolices();
