// ivolane-labo: the game's rules and the computer's play from scripts, without windows.
#include "Commandes.h"
#include "LignesJson.h"

#include <iostream>
#include <string_view>

namespace {

// One line per subcommand: a new one is a function in its own file and a line here.
struct TSousCommande {
    std::string_view Nom;
    int (*Lance)(const Arguments &);
    std::string_view Usage;
};

// Names are matched exactly, and the usage text lists the entries in this order.
constexpr TSousCommande SousCommandes[] = {
    {"reflexion", &CommandeReflexion,
     "reflexion  < {\"dice\":[..5],\"sheet\":[..14],\"num_tour\":T,\"num_lancer\":L,"
     "\"seuil_somme\":S,\"tour_seuil_bas\":B,\"tour_seuil_haut\":H}  par ligne"},
    {"score", &CommandeScore,
     "score      < {\"dice\":[..5],\"sheet\":[..14],\"row\":k,\"human\":true|false}  par ligne"},
    {"simule", &CommandeSimule, "simule --parties N [--graine G]"},
    {"roster", &CommandeRoster, "roster     < {\"line\":\"Alice, Bob\"}  par ligne"},
    {"param", &CommandeParam, "param      < {\"joueurs\":[..8],\"noms\":[..8]}  par ligne"},
    {"lance", &CommandeLance, "lance      < {\"nb_joueurs\":N,\"tirages\":[..]}  par ligne"},
    {"anime", &CommandeAnime,
     "anime      < {\"des\":[5 x {\"valeur\",\"allure\",\"ligne\",\"cible\",\"pas\","
     "\"de_cote\"}],\"tirages\":[..]}  par ligne"},
    {"glisse", &CommandeGlisse, "glisse     < {\"depart\":[x0,y0],\"cible\":[X,Y]}  par ligne"},
    {"appareille", &CommandeAppareille,
     "appareille < {\"valeurs\":[..5],\"de_cote\":[..5],\"voeux\":[..5]}  par ligne"},
};

// The caller picks the stream: standard output when help was asked for, standard error after a
// mistake, so that scripts reading the answers don't receive it.
void Usage(std::ostream &o) {
    o << "Usage : ivolane-labo <sous-commande>\n"
         "Lit des lignes JSON sur l'entrée standard et répond une ligne JSON par ligne.\n";
    for (const auto &c : SousCommandes)
        o << "  ivolane-labo " << c.Usage << '\n';
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        Usage(std::cerr);
        return 2;
    }
    const std::string_view nom = argv[1];
    if (nom == "--help" || nom == "-h" || nom == "aide") {
        Usage(std::cout);
        // Flushed before the test, so that a failed write shows in the exit code.
        return std::cout.flush() ? 0 : ErreurSortie();
    }
    for (const auto &c : SousCommandes)
        if (c.Nom == nom) {
            try {
                // argc is at least 2 here, so the range is valid; it is empty when nothing follows
                // the subcommand.
                return c.Lance(Arguments(argv + 2, argv + argc));
            } catch (const std::exception &x) {
                // Errors inside a line are already answered by TraiteLignes, so what arrives here
                // is mainly a bad argument. It is still reported as a JSON line on standard
                // output, with exit code 2, while a failed write gives 1.
                std::cout << EnLigne(LigneErreur(x.what())) << '\n';
                Usage(std::cerr);
                return 2;
            }
        }
    std::cerr << "Sous-commande inconnue : " << nom << '\n';
    Usage(std::cerr);
    return 2;
}
