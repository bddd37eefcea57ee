// The random source of the throw and the computer's thresholds, replaceable in tests.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

class IHasard {
  public:
    virtual ~IHasard() = default;
    // 0..n − 1, like the game's Random(n); 0 when n <= 0.
    virtual int Tirage(int n) = 0;
    // Starts a new sequence from the clock.
    virtual void Reinitialise() = 0;
};

// std::mt19937 seeded from the clock.
class HasardReel final : public IHasard {
  public:
    HasardReel();
    int Tirage(int n) override;
    void Reinitialise() override;

  private:
    std::mt19937 moteur_;
};

// Hands out a fixed list of draws in order, then starts over; each draw is
// reduced to the asked range. Reinitialise does not restart the list, so a test
// fixes the faces and landing places whatever reseeding the game does.
class HasardFixe final : public IHasard {
  public:
    explicit HasardFixe(std::vector<int> tirages) : tirages_(std::move(tirages)) {}
    int Tirage(int n) override;
    void Reinitialise() override {}

  private:
    std::vector<int> tirages_;
    std::size_t suivant_ = 0;
};

// Any callable answering Random(n) as a source: the lab's seeded generators. Reinitialise
// does nothing, so that a seed still gives the same games.
template <class Fonction> class HasardAppel final : public IHasard {
  public:
    explicit HasardAppel(Fonction &f) : f_(f) {}
    int Tirage(int n) override { return f_(n); }
    void Reinitialise() override {}

  private:
    Fonction &f_;
};

// The source the windows play with: the real one unless a test chose its own.
IHasard &Hasard();
// A test puts its own source in place (nullptr puts the real one back).
void ChoisirHasard(IHasard *h);
