// TQuitterBox1: asks whether a person should take the computer's column.
#include "Stopyam.h"

#include <QCoreApplication>

TQuitterBox1::TQuitterBox1(QWidget *parent)
    : TQuitterBox(parent, QCoreApplication::translate("TQuitterBox1", " Remplacer   YAM ?")) {}
