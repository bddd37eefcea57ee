// The default sounds: the maker gives the committed bytes again, and the files are what the
// game needs (a rattle under a second, a well-formed tune of 30 to 90 seconds).
#include "Bruiteur.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// A file that cannot be opened gives an empty result, so a missing file shows up as a failed
// comparison in the tests.
bruiteur::Octets Lit(const std::filesystem::path &chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Starts from the highest byte and shifts it up as the lower ones join, so the bytes 2C 01 with n
// = 2 give 0x012C, 300. The result holds at most four bytes.
std::uint32_t Petit(const bruiteur::Octets &o, std::size_t i, int n) { // little-endian
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = v << 8 | o.at(i + static_cast<std::size_t>(k));
    return v;
}

// Same reading in the other order, for the MIDI file: the bytes 01 E0 with n = 2 give 0x01E0, 480.
std::uint32_t Grand(const bruiteur::Octets &o, std::size_t i, int n) { // big-endian
    std::uint32_t v = 0;
    for (int k = 0; k < n; ++k)
        v = v << 8 | o.at(i + static_cast<std::size_t>(k));
    return v;
}

const std::filesystem::path Sons = IVOLANE_SONS;

TEST(Bruiteur, RefaitLesOctetsDesFichiersLivres) {
    // Comparing inside EXPECT_TRUE makes a failure print the message below instead of both byte
    // sequences.
    EXPECT_TRUE(bruiteur::Cliquetis() == Lit(Sons / "ivolane.wav"))
        << "ivolane.wav differs from what the maker gives: run the target bruiter and commit";
    EXPECT_TRUE(bruiteur::Air() == Lit(Sons / "ivolane.mid"))
        << "ivolane.mid differs from what the maker gives: run the target bruiter and commit";
}

TEST(Bruiteur, LOutilEcritLesDeuxFichiers) {
    // A folder of its own: the two builds may run this test at the same time.
    std::string modele =
        (std::filesystem::temp_directory_path() / "ivolane-bruiteur-XXXXXX").string();
    // mkdtemp writes the real name over the XXXXXX in place, so modele names the folder only after
    // this call.
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    const std::filesystem::path dossier = modele;
    const std::string commande = std::string(IVOLANE_BRUITEUR) + " " + dossier.string();
    ASSERT_EQ(std::system(commande.c_str()), 0);
    EXPECT_TRUE(Lit(dossier / "ivolane.wav") == bruiteur::Cliquetis());
    EXPECT_TRUE(Lit(dossier / "ivolane.mid") == bruiteur::Air());
    std::filesystem::remove_all(dossier);
    // A folder that cannot be written is an error, not a silent success.
    EXPECT_NE(
        std::system((std::string(IVOLANE_BRUITEUR) + " /nonexistent/dossier 2>/dev/null").c_str()),
        0);
}

TEST(Bruiteur, LeCliquetisEstUnWavDeMoinsDUneSecondeQuiClaqueEtSeTait) {
    const bruiteur::Octets o = bruiteur::Cliquetis();
    // The fixed offsets below need the whole 44-byte header: 12 bytes of RIFF, 24 of format chunk
    // and 8 of data chunk header.
    ASSERT_GE(o.size(), 44u);
    EXPECT_EQ(std::string(o.begin(), o.begin() + 4), "RIFF");
    // A RIFF size leaves out the tag and the size field themselves, 8 bytes.
    EXPECT_EQ(Petit(o, 4, 4), o.size() - 8);
    EXPECT_EQ(std::string(o.begin() + 8, o.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Petit(o, 20, 2), 1u); // PCM
    const std::uint32_t canaux = Petit(o, 22, 2), frequence = Petit(o, 24, 4);
    const std::uint32_t bits = Petit(o, 34, 2);
    EXPECT_EQ(bits, 16u);
    EXPECT_EQ(std::string(o.begin() + 36, o.begin() + 40), "data");
    const std::uint32_t donnees = Petit(o, 40, 4);
    // The loop below takes its bound from this size, so a wrong one must stop the test here.
    ASSERT_EQ(donnees, o.size() - 44);
    // A 16-bit sample takes 2 bytes per channel, which makes this a count of instants, comparable
    // with the rate.
    const std::uint32_t echantillons = donnees / (2 * canaux);
    EXPECT_LT(echantillons, frequence) << "one second or more";
    EXPECT_GT(echantillons, frequence / 2);

    int crete = 0, fin = 0;
    const std::uint32_t queue = echantillons - frequence / 50; // the last 20 ms
    for (std::uint32_t i = 0; i < echantillons; ++i) {
        // The narrowing gives the sample its sign back: FE FF is read as 65534 and becomes -2.
        const int v = static_cast<std::int16_t>(Petit(o, 44 + 2 * i, 2));
        crete = std::max(crete, std::abs(v));
        if (i >= queue)
            fin = std::max(fin, std::abs(v));
    }
    EXPECT_GT(crete, 8000) << "too quiet to hear";
    EXPECT_LT(crete, 32000) << "clipped";
    EXPECT_LT(fin, 300) << "cut off while still ringing: a click at the end";
}

// Reads the tune as a player would: chunk by chunk, event by event.
struct LectureMidi {
    int pistes = 0;
    int division = 0;
    double secondes = 0;
    int notesOuvertes = 0; // note-ons without their note-off
    int notes = 0;
    std::map<int, int> programmes; // channel → program
    // Empty when the reading found nothing wrong; a later fault replaces an earlier one.
    std::string erreur;
};

// Faults that make further reading meaningless return at once; a wrong format or track count is
// noted and the rest is still read.
LectureMidi LitMidi(const bruiteur::Octets &o) {
    LectureMidi l;
    // The size is tested first, so that the tag and the header fields are read only when 14 bytes
    // are there.
    if (o.size() < 14 || std::string(o.begin(), o.begin() + 4) != "MThd" || Grand(o, 4, 4) != 6) {
        l.erreur = "no MThd header";
        return l;
    }
    const std::uint32_t format = Grand(o, 8, 2);
    const std::uint32_t annoncees = Grand(o, 10, 2);
    l.division = static_cast<int>(Grand(o, 12, 2));
    if (format != 1)
        l.erreur = "not format 1";
    // Microseconds per quarter note, the MIDI default until a tempo event replaces it. The last
    // value read serves for the whole length.
    std::uint32_t tempo = 500000;
    std::uint32_t finMax = 0;
    std::size_t i = 14;
    while (i < o.size()) {
        if (i + 8 > o.size() || std::string(o.begin() + static_cast<long>(i),
                                            o.begin() + static_cast<long>(i) + 4) != "MTrk") {
            l.erreur = "bad chunk";
            return l;
        }
        const std::size_t fin = i + 8 + Grand(o, i + 4, 4);
        if (fin > o.size()) {
            l.erreur = "chunk runs past the end";
            return l;
        }
        ++l.pistes;
        std::size_t p = i + 8;
        std::uint32_t instant = 0;
        bool terminee = false;
        std::map<int, int> ouvertes;
        while (p < fin && !terminee) {
            std::uint32_t delta = 0;
            std::uint8_t b;
            // Variable-length number: seven bits per byte, the high bit set on all but the last.
            // 81 48 gives 1 * 128 + 72 = 200 ticks.
            do {
                b = o.at(p++);
                delta = delta << 7 | (b & 0x7Fu);
            } while (b & 0x80u);
            instant += delta;
            // Every event must bring its own status byte: a data byte here, as running status
            // would leave, ends in "unexpected event".
            const std::uint8_t statut = o.at(p++);
            if (statut == 0xFF) {
                const std::uint8_t type = o.at(p++);
                const std::uint8_t longueur = o.at(p++);
                if (type == 0x51)
                    tempo = Grand(o, p, 3);
                if (type == 0x2F)
                    terminee = true;
                p += longueur;
            } else if ((statut & 0xF0) == 0x90 || (statut & 0xF0) == 0x80) {
                // One key per channel and pitch, so the same pitch on two channels stays apart:
                // channel index 9, note 36 gives 1188.
                const int cle = (statut & 0x0F) * 128 + o.at(p);
                // A note-on with velocity 0 counts as a note-off, as MIDI defines it.
                const bool debut = (statut & 0xF0) == 0x90 && o.at(p + 1) > 0;
                ouvertes[cle] += debut ? 1 : -1;
                l.notes += debut;
                p += 2;
            } else if ((statut & 0xF0) == 0xB0) {
                p += 2;
            } else if ((statut & 0xF0) == 0xC0) {
                l.programmes[statut & 0x0F] = o.at(p);
                p += 1;
            } else {
                l.erreur = "unexpected event";
                return l;
            }
        }
        // The end-of-track event must close the chunk exactly at its declared length, with no
        // bytes left over.
        if (!terminee || p != fin)
            l.erreur = "track without its end";
        for (const auto &[cle, n] : ouvertes)
            l.notesOuvertes += n;
        // Each track counts its ticks from 0 and they play together, so the longest one gives the
        // tune's length.
        finMax = std::max(finMax, instant);
        i = fin;
    }
    if (static_cast<std::uint32_t>(l.pistes) != annoncees)
        l.erreur = "track count";
    // Ticks to quarter notes, then to microseconds, then to seconds: 38400 ticks at 480 per
    // quarter and 500000 µs make 80 quarters, 40 s.
    l.secondes = static_cast<double>(finMax) / l.division * tempo / 1e6;
    return l;
}

TEST(Bruiteur, LAirEstUnMidiBienFormeDeTrenteAQuatreVingtDixSecondes) {
    const LectureMidi l = LitMidi(bruiteur::Air());
    EXPECT_EQ(l.erreur, "");
    EXPECT_EQ(l.pistes, 5);
    EXPECT_GE(l.secondes, 30.0);
    EXPECT_LE(l.secondes, 90.0);
    EXPECT_EQ(l.notesOuvertes, 0);
    EXPECT_GT(l.notes, 200);
    // Accordion, tuba and guitar, each on its own channel; the drums take channel 10.
    EXPECT_EQ(l.programmes, (std::map<int, int>{{0, 21}, {1, 58}, {2, 24}}));
}

} // namespace
