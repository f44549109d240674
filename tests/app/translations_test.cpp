// The window in German, French and Spanish: every text it and its Preferences, Steps and
// Symbols windows show, or give a screen reader, that holds a letter is not the English
// one, unless it is a word that language shares; and the help in the user's language.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTreeWidget>

#include "app/preferences_dlg.h"
#include "app/steps_dlg.h"
#include "app/symbols_dlg.h"
#include "app/translations.h"
#include "tests/app/keypad_fixture.h"
#include "tests/file_bytes.h"

namespace {

// Where each text is (window, widget in creation order, what of it) and the text.
using Texts = std::map<QString, QString>;

// The same in every language: what the user types (the functions' names, pi), the
// program's name, and the keys' mathematical notation, "C" for clear as on every
// calculator.
const QStringList SAME_EVERYWHERE = {
    QStringLiteral("Tallo"), QStringLiteral("f(x)"),    QStringLiteral("pi"),
    QStringLiteral("sin"),   QStringLiteral("cos"),     QStringLiteral("tan"),
    QStringLiteral("asin"),  QStringLiteral("acos"),    QStringLiteral("atan"),
    QStringLiteral("ln"),    QStringLiteral("log"),     QStringLiteral("exp"),
    QStringLiteral("abs"),   QStringLiteral("round"),   QStringLiteral("floor"),
    QStringLiteral("ceil"),  QStringLiteral("x\u00B2"), QStringLiteral("1/x"),
    QStringLiteral("n!"),    QStringLiteral("C")};

struct LanguageCase {
  const char* pszLocale;
  // The words that are spelt in this language as in English.
  QStringList aSame;
};

void PrintTo(const LanguageCase& language, std::ostream* pStream) {
  *pStream << language.pszLocale;
}

bool HoldsLetter(const QString& str) {
  return std::any_of(str.begin(), str.end(), [](QChar c) { return c.isLetter(); });
}

// Every text of the window and of its widgets that are not windows of their own: captions,
// items, headings, titles and what a screen reader is told.
void CollectTexts(const QWidget& window, const QString& strWindow, Texts& texts) {
  const auto Add = [&](const QString& strWhere, const QString& strText) {
    if (!strText.isEmpty()) texts[strWindow + u'/' + strWhere] = strText;
  };
  Add(QStringLiteral("title"), window.windowTitle());
  Add(QStringLiteral("name"), window.accessibleName());
  int nWidget = 0;
  for (const QWidget* pWidget : window.findChildren<QWidget*>()) {
    if (pWidget->window() != &window) continue;
    const QString strWidget =
        QString::number(nWidget++) + u' ' + pWidget->metaObject()->className();
    Add(strWidget + QStringLiteral(" name"), pWidget->accessibleName());
    Add(strWidget + QStringLiteral(" description"), pWidget->accessibleDescription());
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
      Add(strWidget + QStringLiteral(" text"), pButton->text());
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
      Add(strWidget + QStringLiteral(" text"), pLabel->text());
    if (const auto* pCombo = qobject_cast<const QComboBox*>(pWidget)) {
      for (int i = 0; i < pCombo->count(); ++i)
        Add(strWidget + QStringLiteral(" item %1").arg(i), pCombo->itemText(i));
    }
    if (const auto* pTree = qobject_cast<const QTreeWidget*>(pWidget)) {
      for (int i = 0; i < pTree->columnCount(); ++i)
        Add(strWidget + QStringLiteral(" heading %1").arg(i), pTree->headerItem()->text(i));
    }
    if (const auto* pList = qobject_cast<const QListWidget*>(pWidget)) {
      for (int i = 0; i < pList->count(); ++i)
        Add(strWidget + QStringLiteral(" line %1").arg(i), pList->item(i)->text());
    }
  }
}

class TranslationsTest : public KeypadTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // Other tests in this program run in the language they started in.
  void TearDown() override {
    RemoveTranslations();
    QLocale::setDefault(m_localeBefore);
  }

  // The texts of a window started anew in the locale's language, in both angle modes, with
  // its Preferences and Steps windows open and its Symbols dialog opened once.
  Texts WindowTexts(const QLocale& locale) {
    QLocale::setDefault(locale);
    InstallTranslations(QStringLiteral(TALLO_TRANSLATIONS_DIR));
    CKeypadDlg& dlg = Restart();
    QWidget* pField = dlg.GetDlgItem(IDC_EXPRESSION);
    Texts texts;
    CollectTexts(dlg, QStringLiteral("window"), texts);
    QTest::keyClick(pField, Qt::Key_R, Qt::ControlModifier);
    QCoreApplication::processEvents();
    CollectTexts(dlg, QStringLiteral("window in the other angle mode"), texts);
    QTest::keyClick(pField, Qt::Key_R, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QTest::keyClick(pField, Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(pField, Qt::Key_T, Qt::ControlModifier);
    EXPECT_NE(dlg.m_pPreferencesDlg, nullptr);
    EXPECT_NE(dlg.m_pStepsDlg, nullptr);
    if (dlg.m_pPreferencesDlg)
      CollectTexts(*dlg.m_pPreferencesDlg, QStringLiteral("preferences"), texts);
    if (dlg.m_pStepsDlg) CollectTexts(*dlg.m_pStepsDlg, QStringLiteral("steps"), texts);
    m_script.OnDialog<CSymbolsDlg>([&](CSymbolsDlg& symbols) {
      CollectTexts(symbols, QStringLiteral("symbols"), texts);
      symbols.EndDialog(IDOK);
    });
    QTest::mouseClick(dlg.GetDlgItem(IDC_KEY_SYMBOL), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_script.PendingAnswers(), 0u) << "the Symbols dialog did not open";
    return texts;
  }

  const QLocale m_localeBefore;
};

TEST_P(TranslationsTest, EveryTextIsTranslated) {
  const LanguageCase& language = GetParam();
  const Texts english = WindowTexts(QLocale(QLocale::English, QLocale::UnitedStates));
  const Texts translated = WindowTexts(QLocale(QString::fromLatin1(language.pszLocale)));
  ASSERT_GT(english.size(), 100u) << "too few texts found: the walk misses the windows";
  EXPECT_EQ(english.size(), translated.size());
  for (const auto& [strWhere, strEnglish] : english) {
    if (!HoldsLetter(strEnglish) || SAME_EVERYWHERE.contains(strEnglish) ||
        language.aSame.contains(strEnglish))
      continue;
    const auto it = translated.find(strWhere);
    ASSERT_NE(it, translated.end()) << strWhere.toStdString();
    EXPECT_NE(it->second, strEnglish) << strWhere.toStdString() << " is not translated";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationsTest,
    ::testing::Values(
        // "Symbol" is German too; "Rad" and "RAD" are the usual short forms of Radiant;
        // plus and minus are German words.
        LanguageCase{"de_DE",
                     {QStringLiteral("Symbol"), QStringLiteral("Symbol:"), QStringLiteral("RAD"),
                      QStringLiteral("Rad"), QStringLiteral("plus"), QStringLiteral("minus")}},
        // French spells these as English does.
        LanguageCase{
            "fr_FR",
            {QStringLiteral("Radians"), QStringLiteral("Description"), QStringLiteral("expression"),
             QStringLiteral("Expression"), QStringLiteral("six"), QStringLiteral("plus")}},
        // Spanish spells factorial as English does.
        LanguageCase{"es_ES", {QStringLiteral("factorial")}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      return std::string(info.param.pszLocale);
    });

// The found folder of the translations is the build's, beside the programs, as the
// window finds it when it starts from the build tree.
TEST(TranslationsDirectoryTest, IsBesideTheBuiltPrograms) {
  EXPECT_EQ(QDir(TranslationsDirectory()).canonicalPath(),
            QDir(QStringLiteral(TALLO_TRANSLATIONS_DIR)).canonicalPath());
}

// The window shows help.<language>.txt where the user's language has one, else help.txt.
TEST_F(KeypadTest, HelpIsInTheUsersLanguageWhereThereIsOne) {
  const QLocale localeBefore;
  const QString strDir = m_dir.path();
  for (const char* pszName : {"help.txt", "help.de.txt", "help.en.txt"})
    WriteBytes(PathOf(strDir + u'/' + QLatin1String(pszName)), "Help");
  const std::pair<const char*, const char*> aCases[] = {{"de_DE", "help.de.txt"},
                                                        {"de_AT", "help.de.txt"},
                                                        {"fr_FR", "help.txt"},
                                                        {"en_US", "help.txt"}};
  for (const auto& [pszLocale, pszShown] : aCases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(pszLocale)));
    EXPECT_EQ(Restart().m_strHelpPath, strDir + u'/' + QLatin1String(pszShown)) << pszLocale;
  }
  QLocale::setDefault(localeBefore);
}

}  // namespace
