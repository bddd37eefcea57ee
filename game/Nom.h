// Player names and the roster line: Latin-1 bytes, never longer than their slot.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text of at most N Latin-1 characters. Whatever is stored into it is cut to N,
// so no code path can make a name longer than the sheet and the state file allow.
template <std::size_t N> class NomLimite {
  public:
    NomLimite() = default;
    NomLimite(std::string_view s) : texte_(s.substr(0, N)) {}
    NomLimite(const char *s) : NomLimite(std::string_view(s)) {}
    NomLimite &operator=(std::string_view s) {
        texte_.assign(s.substr(0, N));
        return *this;
    }
    NomLimite &operator=(const char *s) { return *this = std::string_view(s); }
    NomLimite &operator=(const std::string &s) { return *this = std::string_view(s); }

    static constexpr std::size_t capacite() { return N; }
    const std::string &str() const { return texte_; }
    operator std::string_view() const { return texte_; }
    bool empty() const { return texte_.empty(); }
    std::size_t size() const { return texte_.size(); }
    unsigned char operator[](std::size_t i) const { return static_cast<unsigned char>(texte_[i]); }

    friend bool operator==(const NomLimite &a, const NomLimite &b) = default;
    friend bool operator==(const NomLimite &a, std::string_view b) { return a.texte_ == b; }
    friend bool operator==(const NomLimite &a, const char *b) { return a.texte_ == b; }

  private:
    std::string texte_;
};

using NomJoueur = NomLimite<20>;
using LigneEngages = NomLimite<90>;

// Unicode (UTF-8) to Latin-1: a character Latin-1 cannot hold becomes '?'.
// Invalid UTF-8 bytes also become '?', so nothing typed can break the state file.
std::string VersLatin1(std::string_view utf8);
// Latin-1 to UTF-8, for showing stored names in the windows.
std::string DepuisLatin1(std::string_view latin1);
