#pragma once

#include "content/Language.h"

#include <QStringList>

namespace orbika {

// The first of the desktop's languages ("es-MX", "en-US", …, most wanted first) that the program
// speaks; English where none is, as for a language it does not have.
content::Language ChooseLanguage(const QStringList& uiLanguages);

// Installs the program's translation and Qt's own (standard buttons and dialogs) for the first
// language of `uiLanguages` the program speaks, and makes it the language the windows show.
// Replaces what an earlier call installed.
content::Language InstallTranslations(const QStringList& uiLanguages);

} // namespace orbika
