// The turn engine: the throw's bookkeeping, the dice set aside and back, the two halves of a
// scored click, the take-over; and the computer's steps as the window and the lab run them.
#include "Coups.h"
#include "Glisse.h"
#include "Ordinateur.h"
#include "Regles.h"
#include "Strategie.h"
#include "Tapis.h"
#include "Tour.h"

#include "PartieEnMemoire.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A press at a point of the window: the moves under it, played in turn; the last one's effect.
TEffetCoup JoueEn(TEtatJeu &e, TPointFenetre p) {
    TEffetCoup r;
    for (const TCoup &c : CoupsSousPointeur(e, p))
        r = JoueCoup(e, c);
    return r;
}

// Two players, the computer and a person, with the dice gathered on the mat as a scored
// turn leaves them.
TEtatJeu Partie(const char *joueur1 = "YAM") {
    return PartieEnMemoire({joueur1, "Ana"}).Des({1, 2, 3, 4, 5}).DesRanges();
}

TPointFenetre SurLeDe(const TEtatJeu &e, int n) {
    const std::optional<TCase> ancre = BlocDuDe(e, n);
    return ancre ? CibleDe(ancre->Colonne, ancre->Ligne) : TPointFenetre{};
}

} // namespace

TEST(Partie, OuvertureDuJet) {
    struct Cas {
        const char *quoi;
        std::uint8_t lancer, enJeu, deCote; // deCote: die 2 aside or not
        bool nouveauTour, message;
        std::uint8_t lancerApres, enJeuApres, deCoteApres;
    };
    const Cas cas[] = {
        {"tour marqué: un tour neuf, cinq dés", TourMarque, 0, 1, true, false, PremierLancer, 5, 0},
        {"deuxième lancer, dés en jeu", DeuxiemeLancer, 4, 1, false, false, DeuxiemeLancer, 4, 1},
        {"tous les dés gardés", TroisiemeLancer, 0, 1, false, true, TroisiemeLancer, 0, 1},
    };
    for (const Cas &c : cas) {
        TEtatJeu e = Partie();
        e.NumLancer = c.lancer;
        e.DesEnJeu = c.enJeu;
        e.DeDeCote[2] = c.deCote;
        const TOuvertureJet o = OuvreJet(e);
        EXPECT_EQ(o.NouveauTour, c.nouveauTour) << c.quoi;
        EXPECT_EQ(o.Message != TMessage::Aucun, c.message) << c.quoi;
        EXPECT_EQ(e.NumLancer, c.lancerApres) << c.quoi;
        EXPECT_EQ(e.DesEnJeu, c.enJeuApres) << c.quoi;
        EXPECT_EQ(e.DeDeCote[2], c.deCoteApres) << c.quoi;
    }
}

TEST(Partie, LeJetCompteEtLOrdinateurReflechit) {
    TEtatJeu e = Partie();
    e.NumLancer = PremierLancer;
    e.EtapeOrdi = EtapeLancer;
    CompteJet(e);
    EXPECT_EQ(e.NumLancer, DeuxiemeLancer);
    EXPECT_EQ(e.EtapeOrdi, EtapeReflechir);

    struct Cas {
        std::uint8_t tour, joueur;
        bool due;
    };
    for (const Cas &c : {Cas{14, 1, true}, Cas{14, 2, false}, Cas{13, 1, false}}) {
        e.NumTour = c.tour;
        e.JoueurCourant = c.joueur;
        EXPECT_EQ(NouvelleFeuilleDue(e), c.due) << int(c.tour) << " " << int(c.joueur);
    }
}

// A die taken from the mat to its slot and back, and the presses that do nothing or say why.
TEST(Partie, UnDePrisPuisRendu) {
    struct Cas {
        const char *quoi;
        std::uint8_t lancer;
        bool surLeDe; // the press on die 3, or on the mat's empty corner
        bool fait, message;
    };
    const Cas prises[] = {
        {"après un lancer", DeuxiemeLancer, true, true, false},
        {"tour marqué: rien", TourMarque, true, false, false},
        {"trois lancers faits: le message", LancersEpuises, true, false, true},
        {"à côté des dés", DeuxiemeLancer, false, false, false},
    };
    for (const Cas &c : prises) {
        TEtatJeu e = Partie();
        e.NumLancer = c.lancer;
        const TPointFenetre p = c.surLeDe ? SurLeDe(e, 3) : TPointFenetre{500, 40};
        const TEffetCoup g = JoueEn(e, p);
        EXPECT_EQ(g.Fait, c.fait) << c.quoi;
        EXPECT_EQ(g.Message != TMessage::Aucun, c.message) << c.quoi;
        EXPECT_EQ(e.DeDeCote[3], c.fait ? 1 : 0) << c.quoi;
        EXPECT_EQ(g.De.n, c.fait ? 3 : 0) << c.quoi;
    }

    TEtatJeu e = Partie();
    e.NumLancer = DeuxiemeLancer;
    const TPointFenetre de = SurLeDe(e, 3);
    ASSERT_TRUE(JoueEn(e, de).Fait);
    const TPointFenetre bac = CibleBac(3);
    TEtatJeu epuise = e;
    epuise.NumLancer = LancersEpuises;
    EXPECT_NE(JoueEn(epuise, bac).Message, TMessage::Aucun);
    EXPECT_EQ(epuise.DeDeCote[3], 1);
    EXPECT_FALSE(JoueEn(e, CibleBac(4)).Fait); // slot 4 is empty
    const TEffetCoup rendu = JoueEn(e, bac);
    EXPECT_TRUE(rendu.Fait);
    EXPECT_EQ(rendu.De.n, 3);
    EXPECT_EQ(e.DeDeCote[3], 0);
    EXPECT_EQ(SurLeDe(e, 3), de);
}

// The window draws between the two halves; together they are the click of the lab.
TEST(Partie, LesDeuxMoitiesDuClicFontLeClic) {
    for (int ligne : {LigneAs, LigneFull, LigneChance}) {
        TEtatJeu e = Partie("Léa");
        e.NumLancer = DeuxiemeLancer;
        e.DeDeCote[1] = 1;
        TEtatJeu seul = e;

        const TClicFeuille moitie = MarqueCase(e, ligne);
        ASSERT_TRUE(moitie.Marque.CaseRemplie) << ligne;
        EXPECT_EQ(e.JoueurCourant, 1) << "the turn is still the scorer's while the cell is drawn";
        EXPECT_EQ(e.NumLancer, DeuxiemeLancer);
        const TSuiteTour suite = FinitTour(e, moitie.Marque.TourEnPlus);
        EXPECT_EQ(e.NumLancer, TourMarque);
        EXPECT_EQ(e.DeDeCote[1], 0);
        EXPECT_EQ(e.JoueurCourant, 2);

        const TClicFeuille clic = ClicSurFeuille(seul, ligne);
        EXPECT_EQ(clic.Suite, suite) << ligne;
        EXPECT_EQ(seul, e) << ligne;
    }
    TEtatJeu e = Partie();
    e.NumLancer = DeuxiemeLancer;
    e.JoueurCourant = 9; // a hand-edited file: outside the sheet
    EXPECT_TRUE(MarqueCase(e, LigneAs).Ignore);
}

TEST(Partie, LaColonneDeLOrdinateurPriseEnMain) {
    struct Cas {
        const char *nom;
        bool reprendAuLancer;
        bool prise;
        const char *nomApres;
        std::int32_t etapeApres;
    };
    const Cas cas[] = {
        {"YAM", true, true, "XXX", EtapeLancer},
        {"YAM", false, true, "XXX", EtapeMarquer},
        {"yam", true, false, "yam", EtapeMarquer},
        {"XXX", true, false, "XXX", EtapeMarquer},
    };
    for (const Cas &c : cas) {
        TEtatJeu e = Partie(c.nom);
        e.JeuAuto = true;
        e.EtapeOrdi = EtapeMarquer;
        EXPECT_EQ(PrendColonneOrdi(e, c.reprendAuLancer), c.prise) << c.nom;
        EXPECT_EQ(e.Joueurs[1].str(), c.nomApres) << c.nom;
        EXPECT_EQ(e.JeuAuto, !c.prise) << c.nom;
        EXPECT_EQ(e.EtapeOrdi, c.etapeApres) << c.nom;
    }
}

TEST(EtapesOrdi, LEtapeAJouerEtSaCible) {
    struct Cas {
        std::int32_t etape;
        int ligneChoisie;
        TEtapeOrdi attendue;
        TPointFenetre cible;
    };
    const Cas cas[] = {
        {EtapeLancer, 0, EtapeLancer, CibleGobelet},
        {0, 0, EtapeLancer, CibleGobelet}, // a hand-edited step: a throw first
        {8, 0, EtapeLancer, CibleGobelet},
        {EtapeReflechir, 0, EtapeReflechir, CibleRepos},
        {EtapeBouger, 0, EtapeBouger, {}},
        {EtapeMarquer, LigneFull, EtapeMarquer, CibleFeuille(LigneFull, 1)},
        {EtapeMarquer, 0, EtapeReflechir, CibleRepos}, // resumed without a row: decide again
        {EtapeRetour, 0, EtapeRetour, CibleGobelet},
    };
    for (const Cas &c : cas) {
        TEtatJeu e = Partie();
        e.EtapeOrdi = c.etape;
        e.LigneChoisie = c.ligneChoisie;
        const TPasOrdi pas = PasOrdi(e);
        EXPECT_EQ(pas.Etape, c.attendue) << c.etape;
        EXPECT_EQ(e.EtapeOrdi, c.attendue) << c.etape;
        EXPECT_EQ(pas.Cible, c.cible) << c.etape;
    }
}

// The machine's table: the next step when the computer still plays, and when JeuAuto went
// down during the step (a take-over, a new game, the end of the game), with or without a
// throw set meanwhile.
TEST(EtapesOrdi, LEtapeSuivante) {
    struct Cas {
        TEtapeOrdi etape;
        bool jeuAuto;
        std::int32_t ecriteEntreTemps; // EtapeOrdi as the step left it
        std::int32_t suivante;
        bool jeuAutoApres;
    };
    const Cas cas[] = {
        {EtapeLancer, true, EtapeReflechir, EtapeReflechir, true},
        {EtapeLancer, false, EtapeReflechir, EtapeLancer, false},
        {EtapeReflechir, true, EtapeBouger, EtapeBouger, true},
        {EtapeReflechir, true, EtapeMarquer, EtapeMarquer, true},
        {EtapeReflechir, false, EtapeLancer, EtapeLancer, false},
        {EtapeBouger, true, EtapeBouger, EtapeLancer, true},
        {EtapeBouger, false, EtapeBouger, EtapeReflechir, false},
        {EtapeBouger, false, EtapeLancer, EtapeLancer, false},
        {EtapeMarquer, true, EtapeMarquer, EtapeRetour, true},
        {EtapeMarquer, false, EtapeMarquer, EtapeReflechir, false},
        {EtapeMarquer, false, EtapeLancer, EtapeLancer, false},
        {EtapeRetour, true, EtapeRetour, EtapeLancer, false},
    };
    for (const Cas &c : cas) {
        TEtatJeu e = Partie();
        e.JeuAuto = c.jeuAuto;
        e.EtapeOrdi = c.ecriteEntreTemps;
        FinPasOrdi(e, c.etape);
        EXPECT_EQ(e.EtapeOrdi, c.suivante) << c.etape << " " << c.jeuAuto;
        EXPECT_EQ(e.JeuAuto, c.jeuAutoApres) << c.etape << " " << c.jeuAuto;
    }
}

TEST(EtapesOrdi, QuiJoue) {
    struct Cas {
        const char *nom;
        std::int32_t etape;
        bool joue;
    };
    for (const Cas &c : {Cas{"YAM", EtapeLancer, true}, Cas{"Ana", EtapeRetour, true},
                         Cas{"Ana", EtapeMarquer, false}, Cas{"XXX", EtapeLancer, false}}) {
        TEtatJeu e = Partie(c.nom);
        e.EtapeOrdi = c.etape;
        e.JeuAuto = !c.joue;
        EXPECT_EQ(OrdinateurJoue(e), c.joue) << c.nom;
        EXPECT_EQ(e.JeuAuto, c.joue) << c.nom;
    }
}

// Each die that lies against its wish is moved once, from where it lies.
TEST(EtapesOrdi, LesDesADeplacer) {
    TEtatJeu e = Partie();
    e.NumLancer = DeuxiemeLancer;
    const TPointFenetre de2 = SurLeDe(e, 2);
    ASSERT_TRUE(JoueEn(e, de2).Fait);
    e.DesAGarder = Tableau1<std::uint8_t, 5>{{{0, 0, 1, 0, 0}}};
    for (int n = 1; n <= 5; ++n) {
        const std::optional<TDeplacementDe> d = DeplacementDe(e, n);
        if (n == 2) {
            ASSERT_TRUE(d);
            EXPECT_FALSE(d->Ecarter);
            EXPECT_EQ(d->Cible, CibleBac(2));
        } else if (n == 3) {
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->Ecarter);
            EXPECT_EQ(d->Cible, SurLeDe(e, 3));
        } else {
            EXPECT_FALSE(d) << n;
        }
    }
    EXPECT_FALSE(VoeuxExauces(e));
    e.DesAGarder = e.DeDeCote;
    EXPECT_TRUE(VoeuxExauces(e));
}

TEST(EtapesOrdi, UnOrdinateurQuiTourneEnRondRendSaColonne) {
    TEtatJeu e = Partie();
    e.JeuAuto = true;
    e.EtapeOrdi = EtapeBouger;
    TVeilleOrdi veille;
    for (int k = 1; k <= TVeilleOrdi::EtapesSansMarqueMax; ++k)
        ASSERT_FALSE(veille.Egare(e)) << k;
    // A cell written starts the count again.
    e.Scores[LigneAs][1] = 3;
    for (int k = 1; k <= TVeilleOrdi::EtapesSansMarqueMax; ++k)
        ASSERT_FALSE(veille.Egare(e)) << k;
    EXPECT_TRUE(veille.Egare(e));
    EXPECT_EQ(e.Joueurs[1].str(), "XXX");
    EXPECT_FALSE(e.JeuAuto);
    EXPECT_EQ(e.EtapeOrdi, EtapeLancer);
}

// A turn read from the state file at its dice-moving step has lost its wishes: it decides again
// first, and then moves the dice that decision keeps, not the ones it happens to hold.
TEST(EtapesOrdi, UnTourReprisDecideAvantDeBougerLesDes) {
    TEtatJeu e = Partie();
    e.Des = {};
    for (std::size_t i = 1; i <= 5; ++i)
        e.Des[i].Valeur = static_cast<std::int32_t>(i == 5 ? 6 : 1 + i % 2 * 4); // 5 1 5 1 6
    e.NumTour = 1;
    e.NumLancer = DeuxiemeLancer;
    TEtatJeu avant = e;
    avant.EtapeOrdi = EtapeReflechir;
    const TDecision voulue = PenseOrdi(avant);
    ASSERT_FALSE(voulue.Marquer);

    e.EtapeOrdi = EtapeBouger;
    e.DesAGarder.remplir(0); // as a fresh start has them
    e.VoeuxOublies = true;
    EXPECT_EQ(PasOrdi(e).Etape, EtapeReflechir);
    EXPECT_EQ(PenseOrdi(e), voulue);
    EXPECT_FALSE(e.VoeuxOublies);
    EXPECT_EQ(PasOrdi(e).Etape, EtapeBouger);
    EXPECT_EQ(e.DesAGarder, voulue.Garder);
    // the other steps need no wishes: they go on as saved
    for (const TEtapeOrdi etape : {EtapeLancer, EtapeReflechir, EtapeRetour}) {
        e.EtapeOrdi = etape;
        e.VoeuxOublies = true;
        EXPECT_EQ(PasOrdi(e).Etape, etape);
    }
}

// The rules decide without touching the step; the thinking step then moves it on.
TEST(EtapesOrdi, LaDecisionPuisLEtape) {
    struct Cas {
        Tableau1<std::int32_t, 5> des;
        bool marquer;
    };
    for (const Cas &c : {Cas{{{{3, 3, 3, 3, 3}}}, true}, Cas{{{{1, 1, 3, 5, 6}}}, false}}) {
        TEtatJeu e = Partie();
        e.Des = {};
        for (std::size_t i = 1; i <= 5; ++i)
            e.Des[i].Valeur = c.des[i];
        e.NumTour = 1;
        e.NumLancer = DeuxiemeLancer;
        e.EtapeOrdi = EtapeReflechir;
        TEtatJeu pensee = e;
        const TDecision d = Reflexion(e);
        EXPECT_EQ(d.Marquer, c.marquer);
        EXPECT_EQ(e.EtapeOrdi, EtapeReflechir);
        EXPECT_EQ(PenseOrdi(pensee), d);
        EXPECT_EQ(pensee.EtapeOrdi, c.marquer ? EtapeMarquer : EtapeBouger);
        EXPECT_EQ(d.Marquer ? pensee.LigneChoisie : 0, d.Ligne);
        EXPECT_EQ(pensee.DesAGarder, d.Garder);
    }
}
