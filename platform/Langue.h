// The game's language: French, its own, unless the desktop asks for one it has a translation of.
#pragma once

#include <QString>
#include <QStringList>

// The game's translations and Qt's own for the first language of `langues` (BCP 47 tags, the
// desktop's order) that is French or that the game has a translation for; French when none
// is. Installed on the application, which must exist; a second call replaces the first.
// Returns the language chosen ("fr", "en"...).
QString InstalleLangue(const QStringList &langues);

// The same for the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them).
QString InstalleLangueDuBureau();

// The language installed last; "fr" before any.
QString LangueDuJeu();
