// The game's sentences that carry a folder or a reason, in the player's language.
#include "Traduction.h"

namespace {
TTraduction traduction = nullptr;
} // namespace

void ChoisirTraduction(TTraduction t) { traduction = t; }

std::string Traduit(const char *contexte, const char *texte) {
    return traduction ? traduction(contexte, texte) : std::string(texte);
}

// One pass over the text, arguments copied straight to the result: a %1 inside an argument, a
// folder's name say, is never replaced in turn.
std::string Remplit(std::string texte, std::initializer_list<std::string> arguments) {
    std::string resultat;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = i + 1 < texte.size() ? texte[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(c - '1');
        // "%2" gives n = 1 and needs two arguments; a number without its argument, "%0" or a final
        // '%' stays as written.
        if (texte[i] == '%' && c >= '1' && c <= '9' && n < arguments.size()) {
            resultat += arguments.begin()[n];
            // Skips the one digit read: "%12" is argument 1 followed by a 2.
            ++i;
        } else {
            resultat += texte[i];
        }
    }
    return resultat;
}
