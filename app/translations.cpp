// The translators of the window's language, and the help file that goes with it.
#include "app/translations.h"

#include <memory>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "app/qt_bridge.h"
#include "files/program_files.h"

namespace {

// Qt's and Tallo's, in that order; empty while the texts are English.
std::unique_ptr<QTranslator> g_pQtTranslator;
std::unique_ptr<QTranslator> g_pTalloTranslator;

// The language the user reads: the first of the locale's interface languages (for the
// system's, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG), which need not be the language of
// its number format.
QLocale::Language MessageLanguage() {
  const QLocale locale;
  const QStringList aLanguages = locale.uiLanguages();
  return aLanguages.isEmpty() ? locale.language() : QLocale(aLanguages.front()).language();
}

bool IsEnglish(QLocale::Language language) {
  return language == QLocale::English || language == QLocale::C;
}

std::unique_ptr<QTranslator> Installed(const QLocale& locale, const QString& strName,
                                       const QString& strDirectory) {
  auto pTranslator = std::make_unique<QTranslator>();
  if (!pTranslator->load(locale, strName, QStringLiteral("_"), strDirectory)) return nullptr;
  QCoreApplication::installTranslator(pTranslator.get());
  return pTranslator;
}

}  // namespace

QString TranslationsDirectory() {
  return QFileInfo(FromPath(RunningProgramFiles().helpPath)).path() +
         QStringLiteral("/translations");
}

void InstallTranslations(const QString& strDirectory) {
  RemoveTranslations();
  const QLocale locale;
  if (IsEnglish(MessageLanguage())) return;
  g_pQtTranslator = Installed(locale, QStringLiteral("qtbase"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  g_pTalloTranslator = Installed(locale, QStringLiteral("tallo"), strDirectory);
}

void RemoveTranslations() {
  for (std::unique_ptr<QTranslator>* pTranslator : {&g_pTalloTranslator, &g_pQtTranslator}) {
    if (*pTranslator) QCoreApplication::removeTranslator(pTranslator->get());
    pTranslator->reset();
  }
}

QString HelpPathForLanguage(const QString& strHelpPath) {
  const QLocale::Language language = MessageLanguage();
  if (IsEnglish(language)) return strHelpPath;
  const QFileInfo help(strHelpPath);
  const QString strLocalized = help.path() + QStringLiteral("/help.") +
                               QLocale::languageToCode(language) + QStringLiteral(".txt");
  return QFileInfo::exists(strLocalized) ? strLocalized : strHelpPath;
}
