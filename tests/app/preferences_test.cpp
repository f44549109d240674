// The user's number format, look and place: the decimal comma in the field, the results,
// Steps and copies; grouped digits with a plain copy; a paste read into Tallo's notation and
// told; always on top; light and dark with every key's caption readable; the Preferences
// window, each choice taking effect at once and kept across a restart.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>

#include "app/preferences_dlg.h"
#include "app/steps_dlg.h"
#include "tests/app/keypad_fixture.h"

namespace {

class PreferencesTest : public KeypadTest {
 protected:
  void SetUp() override {
    KeypadTest::SetUp();
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    // The palette is the application's: the next test starts light.
    ApplyPalette(false);
  }
  static QPlainTextEdit* FieldOf(CKeypadDlg& dlg) {
    return static_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_EXPRESSION));
  }
  static QString ResultOf(CKeypadDlg& dlg) {
    return static_cast<QLabel*>(dlg.GetDlgItem(IDC_RESULT))->text();
  }
  static QString EvaluateIn(CKeypadDlg& dlg, const QString& strExpression) {
    FieldOf(dlg)->setPlainText(strExpression);
    QTest::mouseClick(dlg.GetDlgItem(IDC_KEY_EQUALS), Qt::LeftButton);
    QCoreApplication::processEvents();
    return ResultOf(dlg);
  }
  static void Paste(CKeypadDlg& dlg, const QString& strText) {
    QGuiApplication::clipboard()->setText(strText);
    QTest::keyClick(FieldOf(dlg), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  static QString CopyResult(CKeypadDlg& dlg) {
    QTest::keyClick(FieldOf(dlg), Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  }
  // WCAG's contrast of two colours, from 1 to 21.
  static double Contrast(QColor a, QColor b) {
    const auto Luminance = [](QColor c) {
      const auto Linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
    };
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }
};

// With the comma, the "." key shows and types ",", "=" reads either mark, and the result,
// its copy and the steps take the comma.
TEST_F(PreferencesTest, DecimalCommaInAndOut) {
  SetSetting("window/decimal_mark", QStringLiteral("comma"));
  CKeypadDlg& dlg = Restart();
  auto* pPoint = static_cast<QPushButton*>(dlg.GetDlgItem(IDC_KEY_POINT));
  EXPECT_EQ(pPoint->text(), ",");
  FieldOf(dlg)->setPlainText(QStringLiteral("3"));
  FieldOf(dlg)->moveCursor(QTextCursor::End);
  QTest::mouseClick(pPoint, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(FieldOf(dlg)->toPlainText(), "3,");

  EXPECT_EQ(EvaluateIn(dlg, QStringLiteral("3,5*2")), "7");
  EXPECT_EQ(EvaluateIn(dlg, QStringLiteral("3.5+1")), "4,5");
  EXPECT_EQ(EvaluateIn(dlg, QStringLiteral("1/4")), "0,25");
  EXPECT_EQ(CopyResult(dlg), "0,25");
  EXPECT_EQ(EvaluateIn(dlg, QStringLiteral("2,5,1")), "Error");

  EvaluateIn(dlg, QStringLiteral("1,5*2"));
  QTest::keyClick(FieldOf(dlg), Qt::Key_T, Qt::ControlModifier);
  const auto* pSteps = dlg.findChild<CStepsDlg*>();
  ASSERT_NE(pSteps, nullptr);
  QStringList aLines;
  for (int i = 0; i < pSteps->List()->count(); ++i) aLines << pSteps->List()->item(i)->text();
  EXPECT_EQ(aLines, QStringList({"expression: 1,5*2", "* reduced: 3,000000000000"}));
}

// Grouped digits in the locale's way (here the C locale's ","), or with the other sign where
// the decimal mark is the locale's group sign; a copy never holds them.
TEST_F(PreferencesTest, GroupedDigitsCopyPlain) {
  SetSetting("window/grouping", QStringLiteral("true"));
  CKeypadDlg& dlg = Restart();
  const struct {
    const char* pszExpression;
    const char* pszShown;
  } aCases[] = {
      {"1234567.5", "1,234,567.5"}, {"-1234", "-1,234"},    {"999", "999"},
      {"123456", "123,456"},        {"0.00001", "0.00001"}, {"1/0", "Overflow"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.pszExpression);
    EXPECT_EQ(EvaluateIn(dlg, QString::fromLatin1(c.pszExpression)), c.pszShown);
    EXPECT_EQ(CopyResult(dlg), QString::fromLatin1(c.pszShown).remove(u','));
  }
  EvaluateIn(dlg, QStringLiteral("1234567.5"));
  dlg.ApplyPreferences([&] {
    SPreferences preferences = dlg.Preferences();
    preferences.eDecimalMark = EDecimalMark::Comma;
    return preferences;
  }());
  EXPECT_EQ(ResultOf(dlg), "1.234.567,5");
  EXPECT_EQ(CopyResult(dlg), "1234567,5");
}

// A paste is read into Tallo's notation, told by the field for a screen reader, and Ctrl+Z
// brings back what was pasted; the limit is the read text's.
TEST_F(PreferencesTest, APasteIsReadToldAndUndone) {
  SetField({}, 0, 0);
  Paste(m_dlg, QStringLiteral("1,234.56 \u00D7 3"));
  EXPECT_EQ(Field()->toPlainText(), "1234.56 * 3");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Field())->text(QAccessible::Description),
            "read as 1234.56 * 3");
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "3703.68");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Field())->text(QAccessible::Description), "");
  QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Field()->toPlainText(), "1,234.56 \u00D7 3");
  QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Field()->toPlainText(), "");

  // 252 units that read as 250 fit a field holding 5.
  SetField(QStringLiteral("2+3+4"), 5, 5);
  Paste(m_dlg, QStringLiteral("+") + QStringLiteral("1,000+").repeated(41) + QStringLiteral("2 ="));
  EXPECT_EQ(Field()->toPlainText().size(), 5 + 1 + 5 * 41 + 1);
  EXPECT_TRUE(m_aMessages.isEmpty());
  // One that does not fit even so is refused, and not told as read.
  Tap(IDC_KEY_EQUALS);
  Paste(m_dlg, QStringLiteral("1,000+").repeated(10));
  EXPECT_EQ(m_aMessages, QStringList{"Enter no more than 255 characters."});
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Field())->text(QAccessible::Description), "");
  // A typed text is never read over.
  SetField({}, 0, 0);
  QTest::keyClicks(Field(), QStringLiteral("1,234"));
  EXPECT_EQ(Field()->toPlainText(), "1,234");
}

// Always on top from the keyboard and the menus, kept across a restart.
TEST_F(PreferencesTest, AlwaysOnTopIsToggledAndKept) {
  EXPECT_FALSE(m_dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  QTest::keyClick(Field(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(m_dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(m_dlg.isVisible());
  EXPECT_EQ(Setting("window/on_top"), "true");
  CKeypadDlg& dlg = Restart();
  EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  dlg.OnCmdMsg(ID_ALWAYS_ON_TOP, BN_CLICKED);
  EXPECT_FALSE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Setting("window/on_top"), "false");
}

// In both palettes every key's caption, and the flash's, stands out from its face by 4.5:1
// at least, and each key keeps a colour of its own.
TEST_F(PreferencesTest, EveryCaptionIsReadableInBothThemes) {
  for (const char* pszTheme : {"light", "dark"}) {
    SCOPED_TRACE(pszTheme);
    SetSetting("window/theme", QString::fromLatin1(pszTheme));
    CKeypadDlg& dlg = Restart();
    QCoreApplication::processEvents();  // the palette reaches the widgets through events
    const bool bDark = QStringView(u"dark") == QLatin1StringView(pszTheme);
    EXPECT_EQ(dlg.palette().color(QPalette::Window).lightness() < 128, bDark);
    std::set<QRgb> faces;
    for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
      SCOPED_TRACE(key.pszAccessibleName);
      QWidget* pKey = dlg.GetDlgItem(key.nId);
      const QColor text = pKey->palette().color(QPalette::ButtonText);
      const QColor face = dlg.OnCtlColor(nullptr, pKey, CTLCOLOR_BTN).color();
      faces.insert(face.rgb());
      EXPECT_GE(Contrast(text, face), 4.5) << face.name().toStdString();
      if (key.nFlag == NO_FLAG) continue;
      dlg.m_abPressed[key.nFlag] = 1;
      EXPECT_GE(Contrast(text, dlg.OnCtlColor(nullptr, pKey, CTLCOLOR_BTN).color()), 4.5);
      dlg.m_abPressed[key.nFlag] = 0;
    }
    EXPECT_EQ(faces.size(), CKeypadDlg::KEYPAD.size());
    QWidget* pAngle = dlg.GetDlgItem(IDC_ANGLE_MODE);
    EXPECT_GE(Contrast(pAngle->palette().color(QPalette::WindowText),
                       dlg.OnCtlColor(nullptr, pAngle, CTLCOLOR_STATIC).color()),
              4.5);
  }
}

// Ctrl+, opens the window; each choice takes effect at once and is kept for the next start.
TEST_F(PreferencesTest, PreferencesTakeEffectAndAreKept) {
  QTest::keyClick(Field(), Qt::Key_Comma, Qt::ControlModifier);
  auto* pPrefs = m_dlg.findChild<CPreferencesDlg*>();
  ASSERT_NE(pPrefs, nullptr);
  ASSERT_TRUE(pPrefs->isVisible());
  EXPECT_EQ(pPrefs->m_pDecimalMark->currentIndex(), 0);
  EXPECT_EQ(pPrefs->m_pTheme->currentIndex(), 0);

  pPrefs->m_pDecimalMark->setCurrentIndex(1);
  EXPECT_EQ(Key(IDC_KEY_POINT)->text(), ",");
  pPrefs->m_pGrouping->setChecked(true);
  pPrefs->m_pAngleMode->setCurrentIndex(1);
  EXPECT_EQ(static_cast<QLabel*>(m_dlg.GetDlgItem(IDC_ANGLE_MODE))->text(), "RAD");
  pPrefs->m_pTheme->setCurrentIndex(2);
  QCoreApplication::processEvents();
  EXPECT_LT(m_dlg.palette().color(QPalette::Window).lightness(), 128);
  EXPECT_LT(pPrefs->palette().color(QPalette::Window).lightness(), 128);
  pPrefs->m_pOnTop->setChecked(true);
  EXPECT_TRUE(m_dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  pPrefs->m_pPanel->setChecked(true);
  EXPECT_FALSE(m_dlg.GetDlgItem(IDC_KEY_SIN)->isHidden());
  EXPECT_EQ(EvaluateIn(m_dlg, QStringLiteral("1000*asin(1)")), "1.570,796326795");

  CKeypadDlg& dlg = Restart();
  QCoreApplication::processEvents();
  const SPreferences kept = dlg.Preferences();
  EXPECT_EQ(kept.eDecimalMark, EDecimalMark::Comma);
  EXPECT_TRUE(kept.bGrouping);
  EXPECT_EQ(kept.eAngleMode, EAngleMode::Radians);
  EXPECT_EQ(kept.eTheme, ETheme::Dark);
  EXPECT_TRUE(kept.bOnTop);
  EXPECT_TRUE(kept.bPanelShown);
  EXPECT_LT(dlg.palette().color(QPalette::Window).lightness(), 128);
}

}  // namespace
