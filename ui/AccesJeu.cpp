// TAccesJeu: the dice, the sheet and the turn as Qt's accessibility shows them to a screen reader.
#include "AccesJeu.h"
#include "Disposition.h"
#include "Engages.h"
#include "Regles.h"
#include "Tapis.h"
#include "TextesJeu.h"
#include "Tour.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <cstddef>
#include <utility>

namespace {

// The first part of the key under which TAccesJeu::Objet files an object; two numbers complete it.
// For a die the first is its number from 1, for a header its row or column from 0, and for a cell
// they are the table row from 0 and the player from 1. The other kinds exist once and leave both
// at their defaults.
enum Genre {
    GenreDe,
    GenreFeuille,
    GenreCase,
    GenreEnTeteLigne,
    GenreEnTeteColonne,
    GenreEtat,
    GenreAnnonces
};

constexpr int NbLignesLues = static_cast<int>(LignesLues.size());

// The surfaces that have their objects, for Qt's factory.
std::map<QObject *, TAccesJeu *> &Registre() {
    // Built on first use. The constructor of TAccesJeu adds its surface and the destructor erases
    // it, so a pointer found here belongs to an object still alive.
    static std::map<QObject *, TAccesJeu *> r;
    return r;
}
TAccesJeu *AccesDe(QObject *o) {
    const auto i = Registre().find(o);
    return i == Registre().end() ? nullptr : i->second;
}

QString Tr(const char *contexte, const char *texte) {
    return QCoreApplication::translate(contexte, texte);
}
QString Acces(const char *texte) { return Tr("Acces", texte); }

// Players count from 1. The range test matters because columnDescription passes on whatever column
// a client asks for, and a number outside it gives an empty name instead of a read past the array.
QString NomDuJoueur(const TEtatJeu &e, int j) {
    if (j < 1 || j > MaxJoueurs)
        return {};
    const std::string nom = NomLisible(e.Joueurs[static_cast<std::size_t>(j)].str());
    return QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size()));
}

// The value a cell of the accessible table shows: a row of the scores, or the grand total.
std::int32_t Valeur(const TEtatJeu &e, int rangee, int j) {
    // Ligne 0 marks the grand total, which is kept in Totaux; any other number is a row of Scores.
    const int ligne = LignesLues[static_cast<std::size_t>(rangee)].Ligne;
    const auto c = static_cast<std::size_t>(j);
    return ligne == 0 ? e.Totaux[c] : e.Scores[static_cast<std::size_t>(ligne)][c];
}

// Window y of a row of the accessible table.
int YDeLaRangee(int rangee) {
    // The result is in window coordinates, so TObjetCase::Place takes BordY off to get back to the
    // surface's own.
    const int ligne = LignesLues[static_cast<std::size_t>(rangee)].Ligne;
    if (ligne == 0)
        return YScore;
    if (ligne == LigneTotal1)
        return YTotal1;
    if (ligne == LigneTotal2)
        return YTotal2;
    return LignesY[static_cast<std::size_t>(ligne)];
}

// Every event of this class leaves through here. Temoin, when set, sees it before Qt does; the
// event lives on the caller's stack, so its pointer must not be kept after the call.
void Diffuse(QAccessibleEvent &ev) {
    if (TAccesJeu::Temoin)
        TAccesJeu::Temoin(&ev);
    QAccessible::updateAccessibility(&ev);
}

void Envoie(QAccessibleInterface *objet, QAccessible::Event type) {
    if (!objet)
        return;
    QAccessibleEvent ev(objet, type);
    Diffuse(ev);
}

// Where `o` stands among the children of `parent`; -1 when it is none of them.
int IndexDe(const QAccessibleInterface *parent, const QAccessibleInterface *o) {
    // Comparing pointers is enough because Objet returns the same interface for the same key. The
    // walk goes through child(), so it may build the objects that stand before the one sought.
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i) == o)
            return i;
    return -1;
}

// The deepest child of `parent` at a point of the screen.
QAccessibleInterface *EnfantEn(const QAccessibleInterface *parent, int x, int y) {
    // The first child that contains the point wins, then the search goes down into it, so the
    // order of the children matters. A point on the sheet but between its cells gives the sheet
    // itself. The point and the rectangles are both in screen coordinates.
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface *c = parent->child(i); c->rect().contains(x, y)) {
            QAccessibleInterface *dessous = EnfantEn(c, x, y);
            return dessous ? dessous : c;
        }
    return nullptr;
}

// What every object drawn on the surface shares: it lives as long as the window's TAccesJeu, and
// its place is a rectangle of the surface.
class TObjet : public QAccessibleInterface {
  public:
    explicit TObjet(TAccesJeu &a) : a_(a) {}
    bool isValid() const override { return true; }
    // These objects are drawn, not widgets, so no QObject stands behind them; the window and the
    // parent are reached through the surface instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return a_.Surface().window()->windowHandle(); }
    // The default parent is the surface's own interface, which Qt gets from Fabrique. Cells and
    // headers override this with the sheet.
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(&a_.Surface());
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    // Place works in the surface's coordinates, while Qt wants screen coordinates, so only the
    // corner is moved and the size stays as it is.
    QRect rect() const override {
        const QRect r = Place();
        return QRect(a_.Surface().mapToGlobal(r.topLeft()), r.size());
    }

  protected:
    // Its place in drawing coordinates.
    virtual QRect Place() const { return a_.Surface().rect(); }
    TAccesJeu &a_;
};

// Die n: a check box, checked while set aside; pressing it sets it aside or puts it back.
class TObjetDe : public TObjet, public QAccessibleActionInterface {
  public:
    TObjetDe(TAccesJeu &a, int n) : TObjet(a), n_(n) {}
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    // Read from the game at each call, so nothing here has to be kept up to date when a die moves;
    // Actualise only tells clients to ask again.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.checkable = true;
        s.focusable = true;
        s.checked = DeEcarte(a_.Jeu(), n_);
        s.focused = a_.AFocus(FocusDe(n_));
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return Acces(DeEcarte(a_.Jeu(), n_) ? TextesAcces::Garde : TextesAcces::SurLeTapis);
        if (t != QAccessible::Name)
            return {};
        // A value outside 1 to 6 means there is no face to read, and the name then gives only the
        // number. Die 3 showing 5 fills the text with 3, then 5.
        const int face = a_.Jeu().Des[static_cast<std::size_t>(n_)].Valeur;
        return face >= 1 && face <= 6 ? Acces(TextesAcces::De).arg(n_).arg(face)
                                      : Acces(TextesAcces::DeSansFace).arg(n_);
    }
    // Qt casts the void pointer straight back to the interface it asked for. With several base
    // classes each one has its own address, so the cast to the right base must happen before the
    // type is lost.
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    // Both names do the same thing: the move is the opposite of where the die is now, back to the
    // mat when it is set aside and out of the throw otherwise. Any other name is ignored.
    void doAction(const QString &action) override {
        if (action == pressAction() || action == toggleAction())
            a_.Joue(DeEcarte(a_.Jeu(), n_) ? CoupReposer(n_) : CoupEcarter(n_));
    }
    QStringList keyBindingsForAction(const QString &) const override {
        return {QString::number(n_)};
    }

  protected:
    // A die set aside is found in the tray by its number, a die on the mat by the column and row
    // of its anchor. One that is in neither place falls back to the whole surface.
    QRect Place() const override {
        const TEtatJeu &e = a_.Jeu();
        if (DeEcarte(e, n_))
            return {XBac(n_), YBac, LargeurDe, HauteurDe};
        if (const auto de = DeSurTapis(e, n_))
            return {XDe(de->Ancre.Colonne), YDe(de->Ancre.Ligne), LargeurDe, HauteurDe};
        return TObjet::Place();
    }

  private:
    int n_;
};

// The sheet: a table of the rows as the sheet shows them by the players' columns.
class TObjetFeuille : public TObjet, public QAccessibleTableInterface {
  public:
    using TObjet::TObjet;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Acces(TextesAcces::Feuille) : QString();
    }
    int childCount() const override { return rowCount() * columnCount(); }
    // Children are numbered row by row. With 3 players, index 7 is row 2 (7 / 3), column 1 (7 %
    // 3), so player 2's cell in the third row. With no player childCount() is 0 and the test fails
    // before anything is divided by zero.
    QAccessibleInterface *child(int i) const override {
        const int c = columnCount();
        return i >= 0 && i < childCount() ? cellAt(i / c, i % c) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *o) const override { return IndexDe(this, o); }
    QAccessibleInterface *childAt(int x, int y) const override { return EnfantEn(this, x, y); }
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Columns count from 0 but cells are keyed by player from 1, hence c + 1. The range test must
    // stay before Objet, which would otherwise build and keep a cell whose row lies outside
    // LignesLues.
    QAccessibleInterface *cellAt(int r, int c) const override {
        return r >= 0 && r < rowCount() && c >= 0 && c < columnCount()
                   ? a_.Objet(GenreCase, r, c + 1)
                   : nullptr;
    }
    // The table has no selection: the counts are zero, the lists are empty and each request to
    // select or unselect is refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int c) const override { return NomDuJoueur(a_.Jeu(), c + 1); }
    // Capped at MaxJoueurs because columns lead to indexes in the game's arrays.
    int columnCount() const override { return std::min<int>(a_.Jeu().NbJoueurs, MaxJoueurs); }
    int rowCount() const override { return NbLignesLues; }
    // The text goes through the "Feuille" translations, as do the row names in the announcements
    // of Actualise, so both use the same words.
    QString rowDescription(int r) const override {
        return r >= 0 && r < NbLignesLues
                   ? Tr("Feuille", LignesLues[static_cast<std::size_t>(r)].Texte)
                   : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table reads the game at each call and caches nothing, so a change of model leaves it
    // nothing to do. Actualise sends the event to the clients itself.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

  protected:
    QRect Place() const override {
        // The sheet's right edge depends on the number of players, so its rectangle follows the
        // game.
        const int nb = columnCount();
        return {FeuilleX, FeuilleY, FeuilleDroite(nb) - FeuilleX, BasFeuille - FeuilleY};
    }
};

// The header of a row (its combination) or of a column (its player).
class TObjetEnTete : public TObjet {
  public:
    TObjetEnTete(TAccesJeu &a, bool ligne, int i) : TObjet(a), ligne_(ligne), i_(i) {}
    QAccessible::Role role() const override {
        return ligne_ ? QAccessible::RowHeader : QAccessible::ColumnHeader;
    }
    QAccessible::State state() const override { return {}; }
    // Clients reach headers through the header lists of the cells; the sheet's child() gives only
    // cells.
    QAccessibleInterface *parent() const override { return a_.Objet(GenreFeuille); }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        // The name is taken from the sheet's own descriptions, so a header and the table cannot
        // disagree.
        auto *feuille = a_.Objet(GenreFeuille)->tableInterface();
        return ligne_ ? feuille->rowDescription(i_) : feuille->columnDescription(i_);
    }

  private:
    bool ligne_;
    int i_;
};

// A cell: its value, or free, and on the current player's free cell what the dice would score
// there, and the action that scores it.
class TObjetCase : public TObjet,
                   public QAccessibleTableCellInterface,
                   public QAccessibleActionInterface {
  public:
    TObjetCase(TAccesJeu &a, int rangee, int j) : TObjet(a), rangee_(rangee), j_(j) {}
    // A cell stays registered when the number of players drops. Going from 4 players to 2 makes
    // the cells of players 3 and 4 invalid, and they become valid again if those players return.
    bool isValid() const override { return j_ <= std::min<int>(a_.Jeu().NbJoueurs, MaxJoueurs); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessibleInterface *parent() const override { return a_.Objet(GenreFeuille); }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // Only the rows a player can score in take the focus; the totals do not.
        s.focusable = Ligne() >= LigneAs && Ligne() <= LigneChance;
        // The focus target names a row but no player, so without the second test the whole row
        // would claim the focus at once.
        s.focused = a_.AFocus(FocusCase(Ligne())) && j_ == a_.Jeu().JoueurCourant;
        return s;
    }
    // A filled cell gives its number both as name and as value. A free one has no value, and its
    // name is the hint with the points when it is the current player's and a forecast exists, or
    // else just the word for free.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name && t != QAccessible::Value)
            return {};
        const std::int32_t v = Valeur(a_.Jeu(), rangee_, j_);
        if (v != CaseVide)
            return QString::number(v);
        if (t == QAccessible::Value)
            return {};
        const QString indice =
            j_ == a_.Jeu().JoueurCourant ? a_.TexteCaseLibre(Ligne()) : QString();
        return indice.isEmpty() ? Acces(TextesAcces::Libre) : indice;
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    // Headers are keyed by column from 0 and players count from 1, hence j_ - 1.
    QList<QAccessibleInterface *> columnHeaderCells() const override {
        return {a_.Objet(GenreEnTeteColonne, j_ - 1)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override {
        return {a_.Objet(GenreEnTeteLigne, rangee_)};
    }
    int columnIndex() const override { return j_ - 1; }
    int rowIndex() const override { return rangee_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return a_.Objet(GenreFeuille); }

    QStringList actionNames() const override {
        const TEtatJeu &e = a_.Jeu();
        // The cell offers its action only in the current player's column, when a person is playing
        // and a forecast exists. The test is on whether there is a forecast, not on its amount, so
        // a row that would score 0 can still be chosen.
        if (j_ != e.JoueurCourant || TourDeLOrdinateur(e) || !PointsPrevus(e, Ligne()))
            return {};
        return {pressAction()};
    }
    void doAction(const QString &action) override {
        // Going through actionNames() again applies the same conditions at the time of the call,
        // since a client may act on a list it read before the turn passed.
        if (action == pressAction() && !actionNames().isEmpty())
            a_.Joue(CoupMarquer(Ligne()));
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  protected:
    QRect Place() const override {
        // The cell starts one pixel to the right of XColonne; eventFilter uses the same bounds for
        // the hints.
        return {XColonne(j_) + 1, YDeLaRangee(rangee_) - BordY, LargeurCellule, HauteurCellule};
    }

  private:
    int Ligne() const { return LignesLues[static_cast<std::size_t>(rangee_)].Ligne; }
    int rangee_, j_;
};

// A text of its own: the turn's state, or the last announcement.
class TObjetTexte : public TObjet {
  public:
    // The text comes from a function called at each reading, so the object keeps no copy that
    // could grow stale.
    TObjetTexte(TAccesJeu &a, QAccessible::Role role, std::function<QString()> texte)
        : TObjet(a), role_(role), texte_(std::move(texte)) {}
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? texte_() : QString();
    }

  protected:
    QRect Place() const override {
        // The status bar covers the area of the face; the announcements have no place of their own
        // and take the whole surface.
        return role_ == QAccessible::StatusBar
                   ? QRect(VisageGauche, VisageHaut, VisageDroite - VisageGauche,
                           VisageBas - VisageHaut)
                   : TObjet::Place();
    }

  private:
    QAccessible::Role role_;
    std::function<QString()> texte_;
};

QString TexteEtat(const TEtatJeu &e) {
    // NumLancer runs one ahead of the throws made, so the count is one less. Outside the range
    // tested, no throw counts as made.
    const int faits =
        e.NumLancer >= DeuxiemeLancer && e.NumLancer <= LancersEpuises ? e.NumLancer - 1 : 0;
    return Acces(TextesAcces::Etat)
        .arg(NomDuJoueur(e, e.JoueurCourant))
        .arg(faits)
        .arg(PlanVisage(e).NbTetes);
}

// The surface itself: its children are the five dice, the sheet, the state and the announcements.
class TObjetSurface : public QAccessibleWidget {
  public:
    explicit TObjetSurface(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}
    int childCount() const override { return Acces() ? 8 : 0; }
    QAccessibleInterface *child(int i) const override {
        TAccesJeu *a = Acces();
        if (!a || i < 0 || i >= 8)
            return nullptr;
        // Indexes 0 to 4 are dice 1 to 5, then 5 is the sheet, 6 the state and 7 the
        // announcements. childCount and the bounds above must change along with this order.
        if (i < 5)
            return a->Objet(GenreDe, i + 1);
        return a->Objet(i == 5 ? GenreFeuille : i == 6 ? GenreEtat : GenreAnnonces);
    }
    int indexOfChild(const QAccessibleInterface *o) const override { return IndexDe(this, o); }
    QAccessibleInterface *childAt(int x, int y) const override { return EnfantEn(this, x, y); }
    QString text(QAccessible::Text t) const override {
        // The leading :: is needed because the member Acces() hides the translating function of
        // the same name.
        return t == QAccessible::Name ? ::Acces(TextesAcces::Surface) : QAccessibleWidget::text(t);
    }

  private:
    // Looked up at each call instead of stored: once the TAccesJeu has erased itself from the
    // registry, the surface simply has no children.
    TAccesJeu *Acces() const { return AccesDe(object()); }
};

// Qt may offer any object to a factory. Null for those that are not registered leaves them to Qt's
// other factories; the cast to QWidget holds because only surfaces enter the registry.
QAccessibleInterface *Fabrique(const QString &, QObject *o) {
    return AccesDe(o) ? new TObjetSurface(static_cast<QWidget *>(o)) : nullptr;
}

} // namespace

TAccesJeu::TAccesJeu(QWidget &surface, const TEtatJeu &jeu, std::function<void(const TCoup &)> joue)
    : QObject(&surface), surface_(surface), jeu_(jeu), joue_(std::move(joue)) {
    // The factory serves the whole process, so the static makes the first TAccesJeu install it and
    // later ones skip it.
    static const bool fabrique = [] {
        QAccessible::installFactory(&Fabrique);
        return true;
    }();
    (void)fabrique;
    Registre()[&surface] = this;
    surface.installEventFilter(this);
    QAccessible::installActivationObserver(this);
    // The observer is only told of changes, so the present state has to be passed on by hand. When
    // accessibility is already on, this takes the first reading of the game, which must therefore
    // be readable by now.
    accessibilityActiveChanged(QAccessible::isActive());
}

TAccesJeu::~TAccesJeu() {
    QAccessible::removeActivationObserver(this);
    // Only the address of the surface is used. As its child, this object may be destroyed while
    // the widget itself is being torn down.
    Registre().erase(&surface_);
    for (const auto &[cle, id] : objets_)
        QAccessible::deleteAccessibleInterface(id);
}

// Builds an object the first time it is asked for and returns that same one afterwards, which
// keeps identities stable for clients and for IndexDe. Qt's interface methods are const, and so is
// this one, while the objects need a TAccesJeu they can play moves through, hence the const_cast.
QAccessibleInterface *TAccesJeu::Objet(int genre, int a, int b) const {
    const auto cle = std::make_tuple(genre, a, b);
    if (const auto i = objets_.find(cle); i != objets_.end())
        return QAccessible::accessibleInterface(i->second);
    auto &moi = const_cast<TAccesJeu &>(*this);
    QAccessibleInterface *o = nullptr;
    switch (genre) {
    case GenreDe:
        o = new TObjetDe(moi, a);
        break;
    case GenreFeuille:
        o = new TObjetFeuille(moi);
        break;
    case GenreCase:
        o = new TObjetCase(moi, a, b);
        break;
    case GenreEnTeteLigne:
    case GenreEnTeteColonne:
        o = new TObjetEnTete(moi, genre == GenreEnTeteLigne, a);
        break;
    case GenreEtat:
        o = new TObjetTexte(moi, QAccessible::StatusBar, [this] { return TexteEtat(jeu_); });
        break;
    default:
        o = new TObjetTexte(moi, QAccessible::Notification, [this] { return annonce_; });
        break;
    }
    // Registering hands the object to Qt's cache, and the map keeps only its id. The destructor
    // gives each id back, which deletes the object.
    objets_[cle] = QAccessible::registerAccessibleInterface(o);
    return o;
}

void TAccesJeu::Joue(const TCoup &coup) {
    // After the assistive technology's call has returned: a move may open a modal window.
    // It may come in a wait of the window's: a press there would be dropped (a throw rolling, the
    // computer playing, a modal window open), and so is it.
    QMetaObject::invokeMethod(
        this,
        [this, coup] {
            // These conditions are tested when the queued call runs, not when it is posted,
            // because the game may have moved on in between. The move is captured by value since
            // the caller's is gone by then.
            if (!jeu_.JetEnCours && !jeu_.PalmaresEnCours && !TourDeLOrdinateur(jeu_) &&
                !QApplication::activeModalWidget())
                joue_(coup);
        },
        Qt::QueuedConnection);
}

// An empty text means there is no hint, either because the cell is not free for the current player
// or because there is no forecast. TObjetCase then says only that the cell is free, and
// eventFilter hides the tooltip.
QString TAccesJeu::TexteCaseLibre(int ligne) const {
    if (!CaseLibreDuJoueur(jeu_, ligne))
        return {};
    const auto points = PointsPrevus(jeu_, ligne);
    return points ? Acces(TextesAcces::LibrePoints).arg(*points) : QString();
}

// Takes a full copy of what a client can hear, turning the game's numbering from 1 into indexes
// from 0. Names and cells are filled only for the players in the game, so NbJoueurs has to be set
// before the loops that use it.
TAccesJeu::TVu TAccesJeu::Lit() const {
    TVu v;
    for (int n = 1; n <= 5; ++n) {
        v.Faces[static_cast<std::size_t>(n - 1)] = jeu_.Des[static_cast<std::size_t>(n)].Valeur;
        v.Gardes[static_cast<std::size_t>(n - 1)] = DeEcarte(jeu_, n);
    }
    v.NbJoueurs = std::min<int>(jeu_.NbJoueurs, MaxJoueurs);
    for (int j = 1; j <= v.NbJoueurs; ++j)
        v.Noms[static_cast<std::size_t>(j - 1)] = NomDuJoueur(jeu_, j);
    for (int r = 0; r < NbLignesLues; ++r)
        for (int j = 1; j <= v.NbJoueurs; ++j)
            v.Cellules[static_cast<std::size_t>(r)][static_cast<std::size_t>(j - 1)] =
                Valeur(jeu_, r, j);
    v.Joueur = jeu_.JoueurCourant;
    v.Lancer = jeu_.NumLancer;
    v.Etat = TexteEtat(jeu_);
    return v;
}

void TAccesJeu::accessibilityActiveChanged(bool actif) {
    // Listening starts from what is on screen; nothing is kept while nobody listens.
    actif_ = actif;
    if (actif)
        vu_ = Lit();
    else
        vu_.reset();
}

// Compares a fresh reading with the last one and sends events for the differences, so a second
// call with no change in the game sends nothing. Sentences to speak are gathered along the way and
// sent as one at the end, because Annonce holds a single text and each new one replaces the last.
void TAccesJeu::Actualise() {
    // Nothing built, nothing sent while nobody listens.
    if (!actif_ || !vu_)
        return;
    const TVu maintenant = Lit();
    // The new reading is stored before any event goes out, so a call that comes back in through an
    // event does not report the same changes again.
    const TVu avant = std::exchange(*vu_, maintenant);
    // This is the player of the earlier reading, the one who acted. When a score also passes the
    // turn, the points are still credited to them and not to the next player.
    const QString joueur = NomDuJoueur(jeu_, avant.Joueur);
    QStringList annonces;

    bool desChanges = false;
    for (int n = 1; n <= 5; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const bool garde = maintenant.Gardes[k] != avant.Gardes[k];
        if (maintenant.Faces[k] == avant.Faces[k] && !garde)
            continue;
        desChanges = true;
        QAccessibleInterface *de = Objet(GenreDe, n);
        Envoie(de, QAccessible::NameChanged);
        // The state in this event says which flags changed, not their new values, so checked is
        // true whether the die was set aside or put back. The computer's choice is spoken only
        // when the throw number has not moved, so dice that shift along with a new throw are not
        // read out as choices.
        if (garde) {
            QAccessible::State s;
            s.checked = true;
            QAccessibleStateChangeEvent ev(de, s);
            Diffuse(ev);
            Envoie(de, QAccessible::DescriptionChanged);
            // The computer's hand, said as it moves; a person hears the die they pressed.
            if (TourDeLOrdinateur(jeu_) && maintenant.Lancer == avant.Lancer)
                annonces << (maintenant.Gardes[k] ? Acces(TextesAcces::GardeDe)
                                                        .arg(joueur)
                                                        .arg(n)
                                                        .arg(maintenant.Faces[k])
                                                  : Acces(TextesAcces::RendDe).arg(joueur).arg(n));
        }
    }

    // The cells: the scores, the totals, and the hints of the free cells, which follow the dice.
    if (maintenant.NbJoueurs != avant.NbJoueurs) {
        // With another number of columns the two readings cannot be compared cell by cell, so
        // clients are told to read the whole table again.
        QAccessibleTableModelChangeEvent ev(Objet(GenreFeuille),
                                            QAccessibleTableModelChangeEvent::ModelReset);
        Diffuse(ev);
    } else {
        for (int j = 1; j <= maintenant.NbJoueurs; ++j)
            if (const auto k = static_cast<std::size_t>(j - 1); maintenant.Noms[k] != avant.Noms[k])
                Envoie(Objet(GenreEnTeteColonne, j - 1), QAccessible::NameChanged);
        // The hints on free cells depend on the dice, the throw and the player, so they can change
        // while the cell's value does not.
        const bool indices =
            desChanges || maintenant.Lancer != avant.Lancer || maintenant.Joueur != avant.Joueur;
        for (int r = 0; r < NbLignesLues; ++r)
            for (int j = 1; j <= maintenant.NbJoueurs; ++j) {
                const auto rr = static_cast<std::size_t>(r);
                const auto jj = static_cast<std::size_t>(j - 1);
                const std::int32_t v = maintenant.Cellules[rr][jj];
                const std::int32_t ancien = avant.Cellules[rr][jj];
                const bool libre = v == CaseVide;
                // Both the present and the former player's columns are covered: when the turn
                // passes, one gains its hints and the other loses them.
                if (v != ancien ||
                    (libre && indices && (j == maintenant.Joueur || j == avant.Joueur))) {
                    QAccessibleInterface *c = Objet(GenreCase, r, j);
                    Envoie(c, QAccessible::NameChanged);
                    if (v != ancien) {
                        // An empty QVariant tells that the cell has become free again, so the
                        // marker CaseVide is never sent as if it were a score.
                        QAccessibleValueChangeEvent ev(c, libre ? QVariant() : QVariant(v));
                        Diffuse(ev);
                    }
                }
                const int ligne = LignesLues[rr].Ligne;
                // The row the turn scored (the bonus of a second YAM among them).
                const bool marquee =
                    (ligne >= LigneAs && ligne <= LigneChance && ancien == CaseVide) ||
                    (ligne == LigneBonus && v != ancien && avant.Joueur == maintenant.Joueur);
                // Totals that move as a result of a score are not announced. A cell that was free
                // is read with its full value, a bonus that grew with the difference: from 50 to
                // 150 is said as 100.
                if (j == avant.Joueur && !libre && v != ancien && marquee)
                    annonces << Acces(TextesAcces::Marque)
                                    .arg(joueur)
                                    .arg(ancien == CaseVide ? v : v - ancien)
                                    .arg(Tr("Feuille", LignesLues[rr].Texte));
            }
    }

    // A throw counted: the faces it shows.
    if (maintenant.Lancer != avant.Lancer && maintenant.Lancer >= DeuxiemeLancer &&
        maintenant.Lancer <= LancersEpuises && maintenant.Joueur == avant.Joueur) {
        // The player must be unchanged, so that the throw number starting over for the next turn
        // is not taken for a throw. The faces are read in the order of the dice, such as "2, 5, 5,
        // 1, 6".
        QStringList faces;
        for (const int f : maintenant.Faces)
            faces << QString::number(f);
        annonces << Acces(TextesAcces::Lance)
                        .arg(joueur)
                        .arg(maintenant.Lancer - 1)
                        .arg(faces.join(QStringLiteral(", ")));
    }
    // Here the name is that of the new player, unlike joueur above.
    if (maintenant.Joueur != avant.Joueur)
        annonces << Acces(TextesAcces::Tour).arg(NomDuJoueur(jeu_, maintenant.Joueur));
    if (maintenant.Etat != avant.Etat)
        Envoie(Objet(GenreEtat), QAccessible::NameChanged);
    if (!annonces.isEmpty())
        Annonce(annonces.join(QStringLiteral(". ")));
}

void TAccesJeu::PalmaresOuvert() {
    if (!actif_)
        return;
    // Pending changes go out first, so the last score is announced before the text that follows
    // replaces it.
    Actualise();
    Annonce(Acces(TextesAcces::Palmares));
}

void TAccesJeu::Annonce(const QString &texte) {
    // The text must be in place before the events, since a client answers them by reading the
    // name, which comes from annonce_. The callers have already checked that somebody listens.
    annonce_ = texte;
    QAccessibleInterface *o = Objet(GenreAnnonces);
    Envoie(o, QAccessible::NameChanged);
    // Qt's AT-SPI bridge forwards no alert; a notification shown is what Orca speaks wherever
    // the focus is.
    Envoie(o, QAccessible::ObjectShow);
}

void TAccesJeu::Focus(const TCible &c) {
    // The target is remembered even while nobody listens; only the event is held back.
    focus_ = c;
    if (!actif_)
        return;
    // A cell target carries the sheet's row number, while cells are keyed by their position in
    // LignesLues, so the loop looks for the matching position. The column is the current player's,
    // and no event is sent when that number is out of range.
    if (c.Genre == TGenreCible::De && c.n >= 1 && c.n <= 5)
        Envoie(Objet(GenreDe, c.n), QAccessible::Focus);
    else if (c.Genre == TGenreCible::Case)
        for (int r = 0; r < NbLignesLues; ++r)
            if (LignesLues[static_cast<std::size_t>(r)].Ligne == c.n && jeu_.JoueurCourant >= 1 &&
                jeu_.JoueurCourant <= MaxJoueurs)
                Envoie(Objet(GenreCase, r, jeu_.JoueurCourant), QAccessible::Focus);
}

// Every event but the surface's tooltips goes on to its normal handling. A tooltip event is
// consumed whether or not there was a hint to show.
bool TAccesJeu::eventFilter(QObject *o, QEvent *e) {
    if (o != &surface_ || e->type() != QEvent::ToolTip)
        return false;
    // The hint of a free cell of the current player, under a resting pointer.
    const auto *h = static_cast<QHelpEvent *>(e);
    const int j = jeu_.JoueurCourant;
    const int x = h->pos().x();
    // The pointer's position is relative to the surface, while the row lookup expects window
    // coordinates, hence the two borders added.
    const int ligne = LigneSousPointeur(jeu_.NbJoueurs, x + BordX, h->pos().y() + BordY);
    // Only the current player's column gives hints. With XColonne(j) at 100 and a width of 40, x
    // from 101 to 140 is inside, the same pixels as TObjetCase::Place.
    const QString indice =
        x > XColonne(j) && x <= XColonne(j) + LargeurCellule ? TexteCaseLibre(ligne) : QString();
    // Hiding it here removes the hint of the cell the pointer has just left.
    if (indice.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(h->globalPos(), indice, &surface_);
    return true;
}
