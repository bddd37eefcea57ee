// Conversions between what the player types (UTF-8) and what the game stores (Latin-1).
#include "Nom.h"

std::string VersLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Continuation bytes announced by the lead byte; -1 for a stray continuation byte
        // (0x80..0xBF) or 0xF8 and above, which start no character.
        const int suite = c >= 0xF8 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        // A lead byte without all its continuation bytes is one unreadable character.
        if (suite < 0 || i + static_cast<std::size_t>(suite) >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation
        // bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        unsigned long point = c & (0x3F >> suite);
        bool valide = true;
        for (int k = 1; k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((s & 0xC0) != 0x80) {
                valide = false;
                break;
            }
            point = (point << 6) | (s & 0x3F);
        }
        if (!valide) {
            out += '?';
            // Only the lead is skipped, so the bytes after it are read again on their own and a
            // plain letter there is kept.
            ++i;
            continue;
        }
        out += point <= 0xFF ? static_cast<char>(point) : '?';
        i += static_cast<std::size_t>(suite) + 1;
    }
    return out;
}

std::string DepuisLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() * 2);
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Two bytes hold any value up to 0xFF: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
