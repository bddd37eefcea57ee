// The message pump, the waits and the end of the program.
#pragma once

// Handles the messages that are pending now, once, and returns.
void TraiteMessages();

// Waits `ms` milliseconds while handling messages. 5 exactly means "handle the pending
// messages 500 times": the computer's pointer glides at the pace of the machine, not
// of the clock. Any other wait sleeps while nothing is pending. Every wait returns at
// once when the program is closing, so that closing never waits for a throw to end.
void AttendMessages(double ms);

// How many rounds of messages a wait of 5 hands round: 500 in the program. A test that plays
// whole games puts fewer in place, as its clock stands in for the other waits: the rounds
// cost most of a glide's time and change nothing of the game. 0 or less puts 500 back.
void ChoisirToursDeMessages(int tours);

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
