// TFenetreModale: what the game's small modal windows share.
#pragma once

#include <QDialog>

// A fixed-size window without any title-bar button, shown with exec(). Its own picture
// buttons close it; Escape and the desktop's close request (a window manager may still
// offer one) do the window's harmless action, FermetureDemandee, which by default is
// nothing. A centred window opens in the same place every time.
class TFenetreModale : public QDialog {
    Q_OBJECT
  public:
    enum class Place { Centree, Fixe };
    TFenetreModale(QWidget *parent, const QString &titre, QSize client, QColor fond,
                   Place place = Place::Centree, QPoint position = {});
    // Closes the window: exec() returns.
    void Ferme();
    void reject() override;

  protected:
    virtual void FermetureDemandee() {}
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    Place place_;
    QPoint position_;
    bool parBouton_ = false;
};

inline const QColor Aqua(0, 255, 255);
// The background of the quit box and the message window.
QColor CouleurTitreActif();
