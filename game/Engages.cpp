// Roster parse, the computer's name, the face of each player and the faces area plan.
#include "Engages.h"

#include "Feuille.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t MaxNom = NomJoueur::capacite();

// Upper case for a..z only: accented letters stay as they were typed.
char Majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string EnMajuscules(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), Majuscule);
    return r;
}

// Spaces go where they only pad (at the start, after a comma, all but the last of a
// run); every other space is kept inside the name as EspaceNom. Taking the first space
// again after each change is what makes a run collapse to its last space.
void TraiteEspaces(std::string &s) {
    for (auto p = s.find(' '); p != std::string::npos; p = s.find(' ')) {
        const bool enTete = p == 0;
        const bool apresVirgule = p > 0 && s[p - 1] == ',';
        const bool suiviDEspace = p + 1 < s.size() && s[p + 1] == ' ';
        if (enTete || apresVirgule || suiviDEspace)
            s.erase(p, 1);
        else
            s[p] = EspaceNom;
    }
}

} // namespace

std::uint8_t AnalyseEngages(TEtatJeu &e) {
    std::string s = e.ListeEngages.str();
    if (s.empty())
        s = "YAM,";
    TraiteEspaces(s);
    s.erase(0, s.find_first_not_of(','));

    std::size_t i = 1;
    if (!s.empty()) {
        s += ',';
        s.erase(
            std::unique(s.begin(), s.end(), [](char a, char b) { return a == ',' && b == ','; }),
            s.end());
        if (s.size() >= 2) {
            for (auto virgule = s.find(','); virgule != std::string::npos && i <= MaxJoueurs;
                 virgule = s.find(',')) {
                e.Joueurs[i] = std::string_view(s).substr(0, std::min(virgule, MaxNom));
                ++i;
                s.erase(0, virgule + 1);
            }
        }
    }
    if (i == 1) {
        e.Joueurs[1] = NomOrdinateur; // nobody typed: the computer plays a demonstration
        i = 2;
    }
    if (i == 2) {
        e.Joueurs[2] = NomRecord; // a lone player plays against the record
        i = 3;
    }
    // A shorter roster must not leave the last game's names behind: the state file
    // writes every name it finds and would bring them back at the next start.
    for (std::size_t k = i; k <= MaxJoueurs; ++k)
        e.Joueurs[k] = "";
    return static_cast<std::uint8_t>(i - 1);
}

void RegleNomOrdinateur(NomJoueur &nom) {
    if (EnMajuscules(nom) == NomOrdinateur)
        nom = NomOrdinateur;
}

int ChoixVisage(std::string_view nom) {
    std::string n = EnMajuscules(nom);
    // An accented e inside the name reads as E, so Théodore is found among the male
    // names; a final é is left alone so that René does not end like Renée.
    for (std::size_t k = 0; k + 1 < n.size(); ++k) {
        const auto c = static_cast<unsigned char>(n[k]);
        if (c == 232 || c == 233)
            n[k] = 'E';
    }
    // An empty name cannot come from the roster; it takes the face of initial code 0.
    const int initiale = n.empty() ? 0 : static_cast<unsigned char>(n.front());
    const int homme = (initiale + 1) % 4 + 1;
    const int femme = homme + 4;

    int visage = homme;
    if (!n.empty() && (n.back() == 'A' || n.back() == 'E'))
        visage = femme;
    if (n == NomOrdinateur)
        visage = VisageOrdinateur;
    if (n == "CLAUDE" || n == "DOMINIQUE" || n == NomRemplace)
        visage = VisageNeutre;
    if (std::find(PrenomsMasculins.begin(), PrenomsMasculins.end(), n) != PrenomsMasculins.end())
        visage = homme;
    if (std::find(PrenomsFeminins.begin(), PrenomsFeminins.end(), n) != PrenomsFeminins.end())
        visage = femme;
    // Jean followed by another first name is a man, whatever that name ends with.
    // Only the character right after JEAN is looked at: E, I or N there marks the
    // female forms written in one word (Jeanne, Jeanine, Jeannette, Jeanette). Any
    // separator there (hyphen, the kept space of code 255, a dot...) means a second
    // first name follows, so Jean-Noël and Jean-Eudes stay male; so do Jean alone
    // and a compound written in one word such as Jeanmarie.
    if (n.starts_with("JEAN")) {
        const char suivant = n.size() > 4 ? n[4] : '\0';
        if (suivant != 'E' && suivant != 'I' && suivant != 'N')
            visage = homme;
    }
    return visage;
}

TPlanVisage PlanVisage(const TEtatJeu &e) {
    TPlanVisage plan;
    plan.Etat = e.NumLancer == TourMarque ? std::uint8_t{PremierLancer} : e.NumLancer;
    plan.Redessine = plan.Etat != e.VisageAffiche;
    const auto j = e.JoueurCourant;
    plan.Visage = ChoixVisage(j >= 1 && j <= MaxJoueurs ? std::string_view(e.Joueurs[j]) : "");
    plan.Ovale = plan.Etat == 4;
    plan.NbTetes = plan.Etat < 4 ? 4 - plan.Etat : 0;
    plan.LanceOrdi = plan.Etat == 1 && plan.Visage == VisageOrdinateur;
    return plan;
}

void AppliqueVisage(TEtatJeu &e, const TPlanVisage &plan) {
    if (!plan.Redessine)
        return;
    e.VisageAffiche = plan.Etat;
    if (plan.LanceOrdi)
        e.EtapeOrdi = EtapeLancer;
}

void NormaliseJoueurCourant(TEtatJeu &e) {
    const auto j = e.JoueurCourant;
    // Only column 2's "TOP" is the record, which the turn never reaches; a "TOP" typed
    // further on is reached by the turn rule and keeps its turn.
    if (j < 1 || j > e.NbJoueurs || j > MaxJoueurs || (j == 2 && e.Joueurs[j] == NomRecord))
        e.JoueurCourant = 1;
}

std::string NomLisible(std::string_view nom) {
    std::string lisible(nom);
    for (char &c : lisible)
        if (c == EspaceNom)
            c = ' ';
    return lisible;
}
