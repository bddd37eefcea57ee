// The play folder's lock (flock) and the call from a later start to the game that holds it.
#include "PartieUnique.h"

#include "Horloge.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What to lock: the lock file, made when missing, or else the folder itself, for a folder that
// refuses new files (its ETAT.YAM is then written in place). Read and write first: over NFS a
// lock needs a descriptor open for writing. Not inherited by the programs the game starts, which
// may outlive it.
int OuvreVerrou(const std::filesystem::path &dossier) {
    const auto fichier = dossier / NomVerrou;
    constexpr int Commun = O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    // Its owner's alone: another user who could open it could hold the lock and keep every
    // game out of the folder.
    int fd = ::open(fichier.c_str(), O_RDWR | O_CREAT | Commun, 0600);
    struct stat infos {};
    if (fd >= 0 && ::fstat(fd, &infos) == 0 && infos.st_uid == ::geteuid() &&
        (infos.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    if (fd < 0)
        fd = ::open(fichier.c_str(), O_RDONLY | Commun);
    if (fd < 0)
        fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | Commun);
    return fd;
}

// Two folders never share an address, nor two users one folder's.
QString Adresse(const std::filesystem::path &dossier) {
    struct stat infos {};
    if (::stat(dossier.c_str(), &infos) != 0)
        return {};
    return QStringLiteral("ivolane-%1-%2-%3")
        .arg(::getuid())
        .arg(static_cast<qulonglong>(infos.st_dev), 0, 16)
        .arg(static_cast<qulonglong>(infos.st_ino), 0, 16);
}

// The call's socket address: an abstract one (a first byte of zero), so no file is left behind
// by a killed game and no folder need be writable. A plain local socket rather than Qt's: its
// network module and the Kerberos libraries it brings would cost every start a megabyte.
struct AdresseAppel {
    sockaddr_un adresse{};
    socklen_t longueur = 0;
    explicit AdresseAppel(const QString &nom) {
        adresse.sun_family = AF_UNIX;
        const QByteArray octets = nom.toUtf8();
        const std::size_t n =
            std::min(static_cast<std::size_t>(octets.size()), sizeof adresse.sun_path - 1);
        std::memcpy(adresse.sun_path + 1, octets.constData(), n);
        longueur = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
    }
    const sockaddr *Pointeur() const { return reinterpret_cast<const sockaddr *>(&adresse); }
};

// The user at the other end of a local socket: the caller's for the game, the listener's for
// the caller. Anyone may take an abstract address.
bool MemeUtilisateur(int fd) {
    ucred qui{};
    socklen_t taille = sizeof qui;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &qui, &taille) == 0 && taille == sizeof qui &&
           qui.uid == ::geteuid();
}

// Calls taken at one turn of the message loop; the rest wait for the next.
constexpr int AppelsParTour = 8;

} // namespace

TPartieUnique::TPartieUnique(const std::filesystem::path &dossier) : nom_(Adresse(dossier)) {
    verrou_ = OuvreVerrou(dossier);
    if (verrou_ < 0)
        return;
    // The launcher, looking whether a game is open, holds the lock for an instant: a few tries.
    int r = 0, code = 0;
    for (int essai = 0; essai < 10; ++essai) {
        do
            r = ::flock(verrou_, LOCK_EX | LOCK_NB);
        while (r != 0 && errno == EINTR);
        code = r == 0 ? 0 : errno;
        if (code != EWOULDBLOCK)
            break;
        ::usleep(20000);
    }
    if (r != 0) {
        seule_ = code != EWOULDBLOCK;
        ::close(verrou_);
        verrou_ = -1;
    }
}

TPartieUnique::~TPartieUnique() {
    delete appels_;
    if (ecoute_ >= 0)
        ::close(ecoute_);
    if (verrou_ >= 0)
        ::close(verrou_);
}

void TPartieUnique::Ecoute(std::function<void()> montre) {
    if (nom_.isEmpty() || ecoute_ >= 0)
        return;
    const AdresseAppel a(nom_);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    if (::bind(fd, a.Pointeur(), a.longueur) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    ecoute_ = fd;
    appels_ = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(appels_, &QSocketNotifier::activated, appels_,
                     [this, montre = std::move(montre)] {
                         for (int n = 0; n < AppelsParTour; ++n) {
                             const int appel = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
                             if (appel < 0)
                                 break;
                             if (MemeUtilisateur(appel) && cadence_.Accepte(Horloge().Maintenant()))
                                 montre();
                             // the caller waits for this
                             ::close(appel);
                         }
                     });
}

TPartieUnique::TAppel TPartieUnique::AppellePremiere() const {
    if (nom_.isEmpty())
        return TAppel::SansReponse;
    const AdresseAppel a(nom_);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return TAppel::SansReponse;
    TAppel reponse = TAppel::SansReponse;
    if (::connect(fd, a.Pointeur(), a.longueur) == 0) {
        if (!MemeUtilisateur(fd)) {
            reponse = TAppel::Etranger;
        } else {
            // The first game closes the call once its window is forward.
            pollfd attente{fd, POLLIN, 0};
            int r = 0;
            do
                r = ::poll(&attente, 1, 2000);
            while (r < 0 && errno == EINTR);
            if (r > 0)
                reponse = TAppel::Repondu;
        }
    }
    ::close(fd);
    return reponse;
}
