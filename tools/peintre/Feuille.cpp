// The score sheet's three parts and the digits written in its cells.
#include "Peintre.h"

#include <QFontMetrics>

#include <array>

namespace peintre {

namespace {

constexpr int Hauteur = 286;
constexpr int HauteurCase = 13;

// Top of each row's white band inside the pictures (the sheet is drawn 8 pixels down).
constexpr std::array<int, 18> HautDesCases = {5,   19,  33,  47,  61,  75,  93,  111, 125,
                                              139, 153, 167, 181, 195, 213, 231, 249, 267};

struct Ligne {
    const char *texte;
    bool total;
};
constexpr std::array<Ligne, 18> LibellesFrancais = {{
    {"As", false},
    {"Deux", false},
    {"Trois", false},
    {"Quatre", false},
    {"Cinq", false},
    {"Six", false},
    {"Total 1", true},
    {"Brelan", false},
    {"Carré", false},
    {"Full", false},
    {"Petite", false},
    {"Grande", false},
    {"Yam", false},
    {"Chance", false},
    {"Total 2", true},
    {"Bonus", true},
    {"Score", true},
    {"Joueur", true},
}};
// Plain descriptive names, short enough for the same cells; "Yam" is the game's own word.
constexpr std::array<Ligne, 18> LibellesAnglais = {{
    {"Ones", false},
    {"Twos", false},
    {"Threes", false},
    {"Fours", false},
    {"Fives", false},
    {"Sixes", false},
    {"Total 1", true},
    {"3 of a kind", false},
    {"4 of a kind", false},
    {"Full house", false},
    {"Sm. straight", false},
    {"Lg. straight", false},
    {"Yam", false},
    {"Chance", false},
    {"Total 2", true},
    {"Bonus", true},
    {"Score", true},
    {"Player", true},
}};

const QColor Cadre(200, 28, 36);
const QColor Lisere(128, 12, 20);
const QColor Encre(28, 28, 64);

// A strip of the sheet: red, white bands from x0 to x1 on every row, dark outer edges.
QImage Bande(int largeur, int x0, int x1) {
    QImage image(largeur, Hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Cadre);
    QPainter p(&image);
    for (int haut : HautDesCases)
        p.fillRect(x0, haut, x1 - x0 + 1, HauteurCase, Qt::white);
    p.fillRect(0, 0, largeur, 1, Lisere);
    p.fillRect(0, Hauteur - 1, largeur, 1, Lisere);
    return image;
}

// Each digit drawn pixel by pixel, 6 wide and 11 high, so it is the same everywhere.
// The table reads as the digits 0 to 9 side by side, one pixel row per line.
// clang-format off
constexpr std::array<const char*, 11> Glyphes = {
    ".####. ..##.. .####. .####. ....## ###### ..###. ###### .####. .####.",
    "##..## .###.. ##..## ##..## ...### ##.... .##... ....## ##..## ##..##",
    "##..## ####.. ....## ....## ..#### ##.... ##.... ....## ##..## ##..##",
    "##..## ..##.. ....## ....## .##.## ##.... ##.... ...##. ##..## ##..##",
    "##..## ..##.. ...##. ..###. ##..## #####. #####. ...##. .####. ##..##",
    "##..## ..##.. ..##.. ....## ##..## ....## ##..## ..##.. ##..## .#####",
    "##..## ..##.. .##... ....## ###### ....## ##..## ..##.. ##..## ....##",
    "##..## ..##.. ##.... ....## ....## ....## ##..## .##... ##..## ....##",
    "##..## ..##.. ##.... ....## ....## ....## ##..## .##... ##..## ....##",
    "##..## ..##.. ##.... ##..## ....## ##..## ##..## .##... ##..## ...##.",
    ".####. ###### ###### .####. ....## .####. .####. .##... .####. .###..",
};
// clang-format on

} // namespace

QImage ScoreGauche(Langue langue) {
    const auto &libelles = langue == Langue::Anglais ? LibellesAnglais : LibellesFrancais;
    // The labels' cells run to x 72; x 73 is the line before the first player's column.
    QImage image = Bande(74, 5, 72);
    QPainter p(&image);
    p.fillRect(0, 0, 1, Hauteur, Lisere);
    for (std::size_t i = 0; i < libelles.size(); ++i) {
        const Ligne &l = libelles[i];
        const QString texte = QString::fromUtf8(l.texte);
        // A name wider than its cell on another machine's font is drawn a size smaller rather
        // than cut.
        int taille = 10;
        while (taille > 7 && QFontMetrics(Police(taille, l.total)).horizontalAdvance(texte) > 64)
            --taille;
        p.setFont(Police(taille, l.total));
        p.setPen(l.total ? Nuance(Cadre, 0.8) : Encre);
        p.drawText(QRect(8, HautDesCases[i], 64, HauteurCase), Qt::AlignLeft | Qt::AlignVCenter,
                   texte);
    }
    return image;
}

QImage ScoreMilieu() {
    // White from x 0 to 27 (the 28 pixels a score is written in), x 28 the line after it.
    return Bande(29, 0, 27);
}

QImage ScoreDroite() {
    QImage image = Bande(8, 0, -1);
    QPainter p(&image);
    p.fillRect(7, 0, 1, Hauteur, Lisere);
    return image;
}

QImage Chiffres() {
    QImage image = ToileVide(10 * 8, 13);
    const QRgb encre = QColor(24, 24, 60).rgba();
    for (int chiffre = 0; chiffre < 10; ++chiffre)
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 6; ++x)
                if (Glyphes[y][chiffre * 7 + x] == '#')
                    image.setPixel(chiffre * 8 + 1 + x, 1 + y, encre);
    return image;
}

} // namespace peintre
