// The message pump, the waits and the end of the program.
#pragma once

// Handles the messages that are pending now, once, and returns.
void TraiteMessages();

// Waits `ms` milliseconds while handling messages. 5 exactly means "handle the pending
// messages 500 times": the computer's pointer glides at the pace of the machine, not
// of the clock. Any other wait sleeps while nothing is pending. Every wait returns at
// once when the program is closing, so that closing never waits for a throw to end.
void AttendMessages(double ms);

// Runs the program's message loop until Terminer; returns the exit code.
int BoucleDeMessages();

// Ends the program with this exit code: every wait and every modal window returns,
// then the message loop, and from then on every wait returns at once.
void Terminer(int code);
// True once Terminer was called.
bool Fermeture();
int CodeSortie();
// Tests build and close many windows in one process: they start each case afresh.
void AnnuleFermeture();

class QEventLoop;
// The clock's waits: Terminer ends the ones running.
void EnregistreAttente(QEventLoop *boucle);
void RetireAttente(QEventLoop *boucle);
