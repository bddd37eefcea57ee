// The message pump, the waits and the end of the program.
#pragma once

#include "Fermeture.h"

// Handles the messages that are pending now, once, and returns.
void TraiteMessages();

// Lets `ms` milliseconds of the clock (Horloge) pass while handling messages: the pending ones
// first, then each as it comes, sleeping while none is pending. Returns at once when the
// program is closing, so that closing never waits for a throw to end.
void AttendMessages(double ms);

// Runs the program's message loop until Terminer; returns the exit code.
int BoucleDeMessages();

// Ends the program with this exit code: every wait and every modal window returns,
// then the message loop, and from then on every wait returns at once.
void Terminer(int code);
