// Where the main window opens on the desktop's screens.
#include "Placement.h"

#include <gtest/gtest.h>

#include <vector>

// The window at 1 (528 x 339) and at a scale of 2 (the screens' units are then half the pixels).
TEST(Placement, LaFenetreEntiereSurUnEcranAuPlusPresDeSaPlace) {
    const TZoneEcran habituelle{XFenetreHabituel, YFenetreHabituel, 528, 339};
    struct Cas {
        const char *nom;
        std::vector<TZoneEcran> ecrans; // available areas
        TZoneEcran attendue;
    };
    const Cas cas[] = {
        {"1024 x 768", {{0, 0, 1024, 768}}, habituelle},
        {"800 x 600: it fits at its place", {{0, 0, 800, 600}}, habituelle},
        {"1920 x 1080 with a top panel", {{0, 32, 1920, 1048}}, habituelle},
        {"no screen known", {}, habituelle},
        {"1280 x 800 at a scale of 2", {{0, 0, 640, 400}}, {112, 61, 528, 339}},
        {"the same with a panel at the bottom", {{0, 0, 640, 376}}, {112, 37, 528, 339}},
        {"700 wide: moved left only", {{0, 0, 700, 768}}, {172, 146, 528, 339}},
        {"a panel on the left that covers the place", {{300, 0, 1000, 768}}, {300, 146, 528, 339}},
        {"too small: its top left corner", {{0, 0, 400, 300}}, {0, 0, 528, 339}},
        // Two monitors side by side: the usual place on the left one.
        {"two monitors, it fits on the left",
         {{0, 0, 1024, 768}, {1024, 0, 1280, 1024}},
         habituelle},
        // A small left monitor and a large right one: the window straddles them at its place,
        // and goes whole onto the nearer one that holds it.
        {"two monitors, the left too narrow",
         {{0, 0, 500, 400}, {500, 0, 1920, 1080}},
         {500, 146, 528, 339}},
        {"two monitors, the left holds it nearer",
         {{0, 0, 700, 500}, {700, 0, 1920, 1080}},
         {172, 146, 528, 339}},
        // A monitor left of the origin, and a small one lower down that holds it nearer.
        {"the usual place on no monitor",
         {{-1280, 0, 1280, 1024}, {0, 200, 600, 400}},
         {72, 200, 528, 339}},
        {"a monitor above and one below, neither large enough but one",
         {{0, -300, 400, 300}, {0, 0, 800, 600}},
         habituelle},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PlaceFenetre(habituelle, c.ecrans), c.attendue);
    }
}

// Once the desktop has framed it, the window is placed again with its frame: left where it is
// when the frame fits.
TEST(Placement, LeCadreDuBureauCompris) {
    const std::vector<TZoneEcran> ecran{{0, 0, 640, 400}};
    EXPECT_EQ(PlaceFenetre({112, 61, 530, 352}, ecran), (TZoneEcran{110, 48, 530, 352}));
    EXPECT_EQ(PlaceFenetre({100, 40, 530, 352}, ecran), (TZoneEcran{100, 40, 530, 352}));
    EXPECT_EQ(PlaceFenetre({220, 120, 530, 352}, {{0, 0, 1024, 768}}),
              (TZoneEcran{220, 120, 530, 352}));
}
