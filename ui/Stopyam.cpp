// TQuitterBox1: asks whether a person should take the computer's column.
#include "Stopyam.h"

TQuitterBox1::TQuitterBox1(QWidget *parent)
    : TQuitterBox(parent, QStringLiteral(" Remplacer   YAM ?")) {}
