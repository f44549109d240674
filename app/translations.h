// The window's language: Qt's own texts (standard buttons, the file dialog, the edit menu)
// and Tallo's, in the language of QLocale(), which is the user's unless a test sets
// another. English is the language of the sources: for it, or where a language has no
// file, nothing is installed and the texts stay as written. tallo-eval, the engine's
// results and reasons, and the names the user types are never translated.
#pragma once

#include <QString>

// The folder of Tallo's compiled translations: "translations" beside the help file, so
// beside the program in a build tree and in share/tallo/ when installed.
QString TranslationsDirectory();

// Installs the translators for QLocale()'s language, Tallo's from strDirectory; an earlier
// call's are removed first. Call once the application object exists and before the windows
// are made: a window takes its texts when it is built.
void InstallTranslations(const QString& strDirectory);
// Removes what InstallTranslations installed: the texts go back to English.
void RemoveTranslations();

// The help file in QLocale()'s language, help.<language>.txt beside strHelpPath, when
// there is one; else strHelpPath itself.
QString HelpPathForLanguage(const QString& strHelpPath);
