// ivolane-mesure-image: reads a window's pixels from the X server to time its first painted frame
// or the changes of one of its regions, the same way for any program, and a process's CPU time.
// Measures, asserts nothing.
//
//   ivolane-mesure-image premiere DEBUT_NS [image.ppm]
//       waits for the first top-level window, shown and at least 200 x 150, whose picture holds
//       at least 16 colours (a window not painted yet shows one background colour, or the root's
//       two), and prints "ms window pid": the milliseconds since DEBUT_NS (CLOCK_REALTIME, as
//       `date +%s%N` gives it), the window's id and its _NET_WM_PID (0 when it has none).
//   ivolane-mesure-image changements WINDOW X Y W H SECONDS
//       reads the region every 2 ms for SECONDS and prints, one a line, the milliseconds (since
//       the first reading) of every reading that differs from the one before.
//   ivolane-mesure-image pointeur SECONDS
//       reads the pointer's place every millisecond for SECONDS and prints "ms x y" (screen
//       coordinates, milliseconds since the first reading) whenever it has moved.
//   ivolane-mesure-image sourd WINDOW SECONDS
//       asks the window every 5 ms whether it answers (_NET_WM_PING, which a toolkit answers from
//       its event loop, as a window manager does to find a hung program) for SECONDS, and prints
//       "longest p99 median asked answered": the milliseconds from a question to its answer, a
//       question still unanswered at the end counting its age.
//   ivolane-mesure-image processeur PID
//       prints the CPU time of process PID in nanoseconds, all its threads, those already ended
//       included (the kernel's process clock; /proc's clock ticks are ten times coarser), and its
//       children that it has waited for (the music's synthesiser), to the tick.
#include "Mesures.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr int largeurMini = 200;
constexpr int hauteurMini = 150;
constexpr std::size_t couleursPeintes = 16;

int64_t MaintenantNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// X errors are expected here (a window may vanish between the listing and the reading).
int IgnoreErreur(Display *, XErrorEvent *) { return 0; }

struct Image {
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint32_t> pixels;
};

bool Lire(Display *d, Window w, int x, int y, int l, int h, Image &image) {
    XImage *xi = XGetImage(d, w, x, y, unsigned(l), unsigned(h), AllPlanes, ZPixmap);
    if (xi == nullptr)
        return false;
    image.largeur = l;
    image.hauteur = h;
    image.pixels.resize(std::size_t(l) * std::size_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < l; ++i)
            image.pixels[std::size_t(j) * std::size_t(l) + std::size_t(i)] =
                uint32_t(XGetPixel(xi, i, j) & 0xffffff);
    XDestroyImage(xi);
    return true;
}

std::size_t Couleurs(const Image &image, std::size_t assez) {
    std::unordered_set<uint32_t> vues;
    for (uint32_t p : image.pixels) {
        vues.insert(p);
        if (vues.size() >= assez)
            break;
    }
    return vues.size();
}

long Pid(Display *d, Window w) {
    Atom a = XInternAtom(d, "_NET_WM_PID", True);
    if (a == 0)
        return 0;
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char *donnees = nullptr;
    long pid = 0;
    if (XGetWindowProperty(d, w, a, 0, 1, False, XA_CARDINAL, &type, &format, &n, &reste,
                           &donnees) == Success &&
        donnees != nullptr && n == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long *>(donnees));
    if (donnees != nullptr)
        XFree(donnees);
    return pid;
}

void Ecrire(const Image &image, const char *chemin) {
    FILE *f = std::fopen(chemin, "wb");
    if (f == nullptr)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", image.largeur, image.hauteur);
    for (uint32_t p : image.pixels) {
        unsigned char rvb[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
        std::fwrite(rvb, 1, 3, f);
    }
    std::fclose(f);
}

int Premiere(Display *d, int64_t debut, const char *capture) {
    const Window racine = DefaultRootWindow(d);
    Image image;
    for (;;) {
        Window r = 0, parent = 0, *enfants = nullptr;
        unsigned n = 0;
        if (XQueryTree(d, racine, &r, &parent, &enfants, &n) != 0) {
            // Top of the stack first: under a bare X server the programs' windows are the root's
            // own children.
            for (unsigned k = n; k-- > 0;) {
                XWindowAttributes a{};
                if (XGetWindowAttributes(d, enfants[k], &a) == 0)
                    continue;
                if (a.map_state != IsViewable || a.c_class != InputOutput)
                    continue;
                if (a.width < largeurMini || a.height < hauteurMini)
                    continue;
                if (!Lire(d, enfants[k], 0, 0, a.width, a.height, image))
                    continue;
                if (Couleurs(image, couleursPeintes) < couleursPeintes)
                    continue;
                const int64_t vu = MaintenantNs();
                std::printf("%lld %lu %ld\n", static_cast<long long>((vu - debut) / 1000000),
                            enfants[k], Pid(d, enfants[k]));
                if (capture != nullptr)
                    Ecrire(image, capture);
                XFree(enfants);
                return 0;
            }
            if (enfants != nullptr)
                XFree(enfants);
        }
        if (MaintenantNs() - debut > int64_t(60) * 1000000000) {
            std::fprintf(stderr, "Aucune fenêtre peinte en 60 s.\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int Changements(Display *d, Window w, int x, int y, int l, int h, double secondes) {
    const int64_t debut = MaintenantNs();
    const int64_t fin = debut + int64_t(secondes * 1e9);
    Image avant, image;
    bool premiere = true;
    while (MaintenantNs() < fin) {
        if (Lire(d, w, x, y, l, h, image)) {
            if (!premiere && image.pixels != avant.pixels) {
                std::printf("%.1f\n", double(MaintenantNs() - debut) / 1e6);
                std::fflush(stdout);
            }
            premiere = false;
            std::swap(avant, image);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

int Pointeur(Display *d, double secondes) {
    const int64_t debut = MaintenantNs();
    const int64_t fin = debut + int64_t(secondes * 1e9);
    int avantX = -1, avantY = -1;
    while (MaintenantNs() < fin) {
        Window racine = 0, enfant = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned masque = 0;
        if (XQueryPointer(d, DefaultRootWindow(d), &racine, &enfant, &x, &y, &wx, &wy, &masque) &&
            (x != avantX || y != avantY)) {
            std::printf("%.1f %d %d\n", double(MaintenantNs() - debut) / 1e6, x, y);
            avantX = x;
            avantY = y;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

int Sourd(Display *d, Window w, double secondes) {
    const Atom protocoles = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    const Window racine = DefaultRootWindow(d);
    // The answer goes to the root window, for whoever listens there.
    XSelectInput(d, racine, StructureNotifyMask | SubstructureNotifyMask);
    constexpr int64_t intervalle = 5000000; // ns
    const int64_t debut = MaintenantNs();
    const int64_t fin = debut + int64_t(secondes * 1e9);
    int64_t prochaine = debut;
    long numero = 0;
    std::map<long, int64_t> enAttente; // question number -> sent at
    std::vector<double> delais;        // ms
    for (;;) {
        const int64_t t = MaintenantNs();
        if (t >= fin)
            break;
        if (t >= prochaine) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = w;
            e.xclient.message_type = protocoles;
            e.xclient.format = 32;
            e.xclient.data.l[0] = long(ping);
            e.xclient.data.l[1] = CurrentTime;
            e.xclient.data.l[2] = long(w);
            e.xclient.data.l[3] = ++numero; // the answer is the question sent back whole
            XSendEvent(d, w, False, NoEventMask, &e);
            XFlush(d);
            enAttente[numero] = t;
            prochaine += intervalle;
        }
        while (XPending(d) > 0) {
            XEvent e{};
            XNextEvent(d, &e);
            if (e.type != ClientMessage || e.xclient.message_type != protocoles ||
                Atom(e.xclient.data.l[0]) != ping)
                continue;
            const auto q = enAttente.find(e.xclient.data.l[3]);
            if (q == enAttente.end())
                continue;
            delais.push_back(double(MaintenantNs() - q->second) / 1e6);
            enAttente.erase(q);
        }
        pollfd attente{ConnectionNumber(d), POLLIN, 0};
        const int64_t reste = std::max<int64_t>(0, prochaine - MaintenantNs());
        poll(&attente, 1, int(reste / 1000000));
    }
    const std::size_t repondues = delais.size();
    for (const auto &[numeroQ, envoi] : enAttente)
        delais.push_back(double(fin - envoi) / 1e6);
    if (delais.empty()) {
        std::fprintf(stderr, "Aucune question posée.\n");
        return 1;
    }
    std::sort(delais.begin(), delais.end());
    const auto rang = [&](double q) { return delais[std::size_t(q * double(delais.size() - 1))]; };
    std::printf("%.1f %.1f %.1f %ld %zu\n", delais.back(), rang(0.99), rang(0.5), numero,
                repondues);
    return 0;
}

// The CPU time of the children process `pid` has waited for, in nanoseconds.
long long TempsDesEnfants(const char *pid) {
    const std::vector<std::string> champs = ChampsDeStat(std::atoll(pid));
    if (champs.size() < 15)
        return 0;
    return (std::stoll(champs[13]) + std::stoll(champs[14])) *
           (1000000000LL / sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "processeur") == 0) {
        clockid_t horloge{};
        timespec t{};
        if (clock_getcpuclockid(pid_t(std::atol(argv[2])), &horloge) != 0 ||
            clock_gettime(horloge, &t) != 0) {
            std::fprintf(stderr, "Processus %s introuvable.\n", argv[2]);
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec +
                                  TempsDesEnfants(argv[2]));
        return 0;
    }
    Display *d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "Pas d'écran X (DISPLAY).\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErreur);
    if (argc >= 3 && std::strcmp(argv[1], "premiere") == 0)
        return Premiere(d, std::atoll(argv[2]), argc >= 4 ? argv[3] : nullptr);
    if (argc == 8 && std::strcmp(argv[1], "changements") == 0)
        return Changements(d, Window(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]),
                           std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                           std::atof(argv[7]));
    if (argc == 3 && std::strcmp(argv[1], "pointeur") == 0)
        return Pointeur(d, std::atof(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "sourd") == 0)
        return Sourd(d, Window(std::strtoul(argv[2], nullptr, 0)), std::atof(argv[3]));
    std::fprintf(stderr,
                 "Usage : %s premiere DEBUT_NS [image.ppm]\n"
                 "        %s changements FENETRE X Y L H SECONDES\n"
                 "        %s pointeur SECONDES\n"
                 "        %s sourd FENETRE SECONDES\n"
                 "        %s processeur PID\n",
                 argv[0], argv[0], argv[0], argv[0], argv[0]);
    return 2;
}
