// One game per play folder: the lock that says a game holds it, and the call that brings that
// game's window forward.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>

class QSocketNotifier;

// The least time between two raises of the window by later starts' calls.
inline constexpr double IntervalleAppelsMs = 250;

// Whether a call heard at `maintenant` (ms) may raise the window: not within
// IntervalleAppelsMs of the last one that did.
class TCadenceAppels {
  public:
    bool Accepte(double maintenant) {
        if (dernier_ >= 0 && maintenant - dernier_ < IntervalleAppelsMs)
            return false;
        dernier_ = maintenant;
        return true;
    }

  private:
    double dernier_ = -1;
};

// The name of the lock file in the play folder.
inline constexpr const char *NomVerrou = ".ivolane.verrou";

// Takes, for the life of the object, the lock of the play folder: on its file NomVerrou, or on
// the folder itself where no file can be made there. The system lets it go at any end of the
// program, a crash or a kill included, and no program the game starts inherits it. Taking it
// reads and writes nothing of the game: it must come before anything else touches the folder.
class TPartieUnique {
  public:
    explicit TPartieUnique(const std::filesystem::path &dossier = ".");
    ~TPartieUnique();
    TPartieUnique(const TPartieUnique &) = delete;
    TPartieUnique &operator=(const TPartieUnique &) = delete;

    // False when another game holds the folder. A file system without locks gives true: the
    // game then plays as it did before there was a lock.
    bool Seule() const { return seule_; }

    // The game that holds the folder: each later start's call runs `montre` on the message
    // loop. Nothing happens when the desktop leaves no room for the call, or when another
    // program holds its address (the lock still keeps a second game out). Only a caller of the
    // game's own user is heard; a flood of calls neither holds the message loop (a few calls
    // a turn of it) nor raises the window more than once in IntervalleAppelsMs.
    void Ecoute(std::function<void()> montre);

    // A later start: asks the game that holds the folder to show its window, and waits a
    // moment for it to have done so. The program at the other end must run under this user:
    // another user's, holding the address, is left at once (Etranger).
    enum class TAppel { Repondu, SansReponse, Etranger };
    TAppel AppellePremiere() const;

  private:
    int verrou_ = -1;
    bool seule_ = true;
    QString nom_;     // the call's address, made from the folder's identity and the user's
    int ecoute_ = -1; // where later starts call, while the game listens
    QSocketNotifier *appels_ = nullptr;
    TCadenceAppels cadence_;
};
