// TFenetreModale: what the game's small modal windows share.
#pragma once

#include <QDialog>

class TPixigne;

// A fixed-size window without any title-bar button, shown with exec(). Its own picture
// buttons close it; Escape and the desktop's close request (a window manager may still
// offer one) do the window's harmless action, FermetureDemandee, which by default is
// nothing. A centred window opens in the same place every time.
// Enter and Return click its default button wherever the focus is but on another picture
// button (which they click instead); a held key's repeats click nothing. Opened while its
// parent's keyboard is in use, it shows its focus frame at once.
class TFenetreModale : public QDialog {
    Q_OBJECT
  public:
    enum class Place { Centree, Fixe };
    TFenetreModale(QWidget *parent, const QString &titre, QSize client, QColor fond,
                   Place place = Place::Centree, QPoint position = {});
    // Closes the window: exec() returns.
    void Ferme();
    void reject() override;
    TPixigne *BoutonParDefaut() const { return defaut_; }

  protected:
    // The button Enter clicks, and the control the focus starts from (the button itself by
    // default). A window shown again finds its focus where it was left, unless on a picture
    // button (the keyboard put it there): then on that first control again.
    void BoutonParDefaut(TPixigne *b, QWidget *premier = nullptr);
    void keyPressEvent(QKeyEvent *e) override;
    virtual void FermetureDemandee() {}
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    Place place_;
    QPoint position_;
    bool parBouton_ = false;
    TPixigne *defaut_ = nullptr;
    QWidget *premier_ = nullptr;
};

inline const QColor Aqua(0, 255, 255);
// The background of the quit box and the message window.
QColor CouleurTitreActif();
