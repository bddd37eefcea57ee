// Tbruitage: the sound form, never shown (its players come with the sound work).
#pragma once

#include <QWidget>

class Tbruitage : public QWidget {
    Q_OBJECT
  public:
    explicit Tbruitage(QWidget *parent);
};

extern Tbruitage *bruitage;
