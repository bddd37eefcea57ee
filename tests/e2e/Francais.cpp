// The end-to-end cases read the game's own windows, pictures and lines, which are French: the
// programs they start speak French whatever the language of the desktop the tests run on.
#include <cstdlib>

namespace {
[[maybe_unused]] const bool francais = [] { return setenv("LANGUAGE", "fr", 1) == 0; }();
} // namespace
