// The mouse pointer: the real one over Qt, and a fake that tests move and press.
#pragma once

#include <QPoint>

#include <vector>

// What the game needs of the pointer: where it is on the screen, moving it there,
// and whether the left button is down as the window's input state reports it.
class ISouris {
  public:
    virtual ~ISouris() = default;
    virtual QPoint Position() = 0;
    virtual void Deplace(QPoint ecran) = 0;
    virtual bool BoutonGauche() = 0;
};

class SourisQt final : public ISouris {
  public:
    QPoint Position() override;
    void Deplace(QPoint ecran) override;
    // The button as Qt last saw it in the events of our windows, not a hardware read.
    bool BoutonGauche() override;
};

// A pointer that only tests move: it remembers every move the game makes.
class SourisFactice final : public ISouris {
  public:
    QPoint Position() override { return position; }
    void Deplace(QPoint ecran) override {
        position = ecran;
        trajet.push_back(ecran);
    }
    bool BoutonGauche() override { return gauche; }

    QPoint position;
    bool gauche = false;
    std::vector<QPoint> trajet; // every point the game moved the pointer to
};

// The pointer of the game. The program uses the real one; a test puts a fake in
// place (nullptr puts the real one back). The caller keeps ownership.
ISouris &Souris();
void ChoisirSouris(ISouris *s);
