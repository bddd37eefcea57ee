// A fixed array indexed from 1, so that the code reads like the rules of the game.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// Index 0 does not exist: Des[1] is the first die, Scores[14][j] the bonus row.
// An index outside 1..N is a programming error, caught by the assertion in debug builds.
template <class T, std::size_t N> struct Tableau1 {
    std::array<T, N> v{};

    constexpr T &operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return v[i - 1];
    }
    constexpr const T &operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return v[i - 1];
    }
    static constexpr std::size_t taille() { return N; }
    constexpr void remplir(const T &x) { v.fill(x); }
    constexpr auto begin() { return v.begin(); }
    constexpr auto end() { return v.end(); }
    constexpr auto begin() const { return v.begin(); }
    constexpr auto end() const { return v.end(); }
    friend constexpr bool operator==(const Tableau1 &, const Tableau1 &) = default;
};
