// The play folder's lock (flock) and the call from a later start to the game that holds it.
#include "PartieUnique.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What to lock: the lock file, made when missing, or else the folder itself, for a folder that
// refuses new files (its ETAT.YAM is then written in place). Read and write first: over NFS a
// lock needs a descriptor open for writing. Not inherited by the programs the game starts, which
// may outlive it.
int OuvreVerrou(const std::filesystem::path &dossier) {
    const auto fichier = dossier / NomVerrou;
    constexpr int Commun = O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(fichier.c_str(), O_RDWR | O_CREAT | Commun, 0644);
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
    delete serveur_;
    if (verrou_ >= 0)
        ::close(verrou_);
}

void TPartieUnique::Ecoute(std::function<void()> montre) {
    if (nom_.isEmpty() || serveur_)
        return;
    serveur_ = new QLocalServer;
    // An abstract address: no file that a killed game would leave behind, no folder to write.
    serveur_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QObject::connect(serveur_, &QLocalServer::newConnection, serveur_,
                     [this, montre = std::move(montre)] {
                         while (QLocalSocket *appel = serveur_->nextPendingConnection()) {
                             montre();
                             // the caller waits for this
                             appel->disconnectFromServer();
                             appel->deleteLater();
                         }
                     });
    serveur_->listen(nom_);
}

bool TPartieUnique::AppellePremiere() const {
    if (nom_.isEmpty())
        return false;
    QLocalSocket appel;
    appel.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    appel.connectToServer(nom_);
    if (!appel.waitForConnected(2000))
        return false;
    return appel.state() == QLocalSocket::UnconnectedState || appel.waitForDisconnected(2000);
}
