// The clock the waits read: the real one, and the choice of clock (a test may put its own).
#pragma once

#include <cstdint>

// What a wait needs of time: read it, and let it pass while messages keep coming.
class IHorloge {
  public:
    virtual ~IHorloge() = default;
    // Milliseconds from an arbitrary origin; never goes backwards.
    virtual double Maintenant() = 0;
    // Lets at most `ms` milliseconds pass while handling the messages that arrive,
    // sleeping while none is pending. Returns early when the program is closing.
    virtual void Attendre(double ms) = 0;
};

// Monotonic time; the wait is an event loop with a single-shot timer, so it costs no CPU.
class HorlogeReelle final : public IHorloge {
  public:
    double Maintenant() override;
    void Attendre(double ms) override;
};

// The clock of every wait. The program uses the real one; a test may put its own
// in place (nullptr puts the real one back). The caller keeps ownership.
IHorloge &Horloge();
void ChoisirHorloge(IHorloge *h);
