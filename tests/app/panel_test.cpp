// The function panel and the angle mode: the keys type calls and the signs after an
// operand, the panel is shown and hidden with the window's width, the mode is switched,
// shown and used, and both are kept across restarts, a damaged settings file giving the
// defaults.
#include <memory>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>

#include "app/steps_dlg.h"
#include "res/keypad_template.h"
#include "tests/app/keypad_fixture.h"

namespace {

class PanelTest : public KeypadTest {
 protected:
  QString Evaluate(const QString& strExpression) {
    SetField(strExpression, 0, 0);
    Tap(IDC_KEY_EQUALS);
    return ResultLine()->text();
  }
  QString AngleLine(CKeypadDlg& dlg) {
    return static_cast<QLabel*>(dlg.GetDlgItem(IDC_ANGLE_MODE))->text();
  }
  bool PanelShown(CKeypadDlg& dlg) { return !dlg.GetDlgItem(IDC_KEY_SIN)->isHidden(); }
};

// Each panel key types its text at the caret, as the keypad's keys do.
TEST_F(PanelTest, KeysTypeTheirTextAtTheCaret) {
  const struct {
    int nId;
    const char* pszTyped;
  } aKeys[] = {
      {IDC_KEY_SIN, "sin("},     {IDC_KEY_COS, "cos("},         {IDC_KEY_TAN, "tan("},
      {IDC_KEY_ASIN, "asin("},   {IDC_KEY_ACOS, "acos("},       {IDC_KEY_ATAN, "atan("},
      {IDC_KEY_SQRT, "sqrt("},   {IDC_KEY_CBRT, "cbrt("},       {IDC_KEY_LN, "ln("},
      {IDC_KEY_LOG, "log("},     {IDC_KEY_EXP, "exp("},         {IDC_KEY_ABS, "abs("},
      {IDC_KEY_ROUND, "round("}, {IDC_KEY_FLOOR, "floor("},     {IDC_KEY_CEIL, "ceil("},
      {IDC_KEY_X_SQUARED, "^2"}, {IDC_KEY_RECIPROCAL, "^(-1)"}, {IDC_KEY_FACTORIAL, "!"},
      {IDC_KEY_PERCENT, "%"},
  };
  Tap(IDC_KEY_PANEL);
  for (const auto& key : aKeys) {
    SCOPED_TRACE(key.pszTyped);
    SetField(QStringLiteral("2*"), 1, 1);
    Tap(key.nId);
    const QString strTyped = QString::fromLatin1(key.pszTyped);
    EXPECT_EQ(Field()->toPlainText(), u'2' + strTyped + u'*');
    EXPECT_EQ(Selection(), std::make_pair(1 + int(strTyped.size()), 1 + int(strTyped.size())));
    EXPECT_TRUE(Field()->hasFocus());
  }
  // What the keys type computes.
  SetField({}, 0, 0);
  for (const int nId :
       {IDC_KEY_SQRT, IDC_KEY_9, IDC_KEY_CLOSE, IDC_KEY_PLUS, IDC_KEY_4, IDC_KEY_RECIPROCAL,
        IDC_KEY_PLUS, IDC_KEY_4, IDC_KEY_FACTORIAL, IDC_KEY_EQUALS})
    Tap(nId);
  EXPECT_EQ(ResultLine()->text(), "27.25");
}

// A call's name and its parenthesis go in together or not at all.
TEST_F(PanelTest, AKeyTypesAllOfItsCallOrNone) {
  Tap(IDC_KEY_PANEL);
  SetField(QString(251, u'1'), 251, 251);
  Tap(IDC_KEY_SQRT);
  EXPECT_EQ(Field()->toPlainText(), QString(251, u'1'));
  ASSERT_EQ(m_aMessages.size(), 1);
  EXPECT_EQ(m_aMessages[0], "Enter no more than 255 characters.");
  SetField(QString(250, u'1'), 250, 250);
  Tap(IDC_KEY_SQRT);
  EXPECT_EQ(Field()->toPlainText(), QString(250, u'1') + "sqrt(");
}

// Hidden at first; its key and Ctrl+F show and hide it, the window growing and shrinking by
// the panel's width, and the choice is kept.
TEST_F(PanelTest, PanelIsShownAndHiddenAndKept) {
  EXPECT_FALSE(PanelShown(m_dlg));
  const int nNarrow = m_dlg.width();
  Tap(IDC_KEY_PANEL);
  EXPECT_TRUE(PanelShown(m_dlg));
  EXPECT_GT(m_dlg.width(), nNarrow * 3 / 2);
  EXPECT_TRUE(m_dlg.rect().contains(m_dlg.GetDlgItem(IDC_KEY_ANGLE)->geometry()));
  // The field and the result line reach over the panel.
  EXPECT_GT(Field()->geometry().right(), m_dlg.GetDlgItem(IDC_KEY_ANGLE)->geometry().left());
  EXPECT_EQ(Setting("window/panel"), "true");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Key(IDC_KEY_PANEL))->text(QAccessible::Name),
            "hide functions");

  QTest::keyClick(Field(), Qt::Key_F, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_FALSE(PanelShown(m_dlg));
  EXPECT_EQ(m_dlg.width(), nNarrow);
  EXPECT_EQ(Setting("window/panel"), "false");
  QTest::keyClick(Field(), Qt::Key_F, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_TRUE(PanelShown(m_dlg));
  const int nWide = m_dlg.width();

  CKeypadDlg& dlg = Restart();
  EXPECT_TRUE(PanelShown(dlg));
  EXPECT_EQ(dlg.width(), nWide);
}

// The names are typed whole with the panel hidden.
TEST_F(PanelTest, TypedCallsWorkWithThePanelHidden) {
  ASSERT_FALSE(PanelShown(m_dlg));
  SetField({}, 0, 0);
  QTest::keyClicks(Field(), QStringLiteral("sqrt(2)*7!"));
  QTest::keyClick(Field(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(ResultLine()->text(), "7127.6363543599");
}

// Degrees at first; the key and Ctrl+R switch, the line under the result and the key say
// which, "=" and Steps use it, and it is kept where tallo-eval reads it.
TEST_F(PanelTest, AngleModeIsSwitchedShownUsedAndKept) {
  EXPECT_EQ(AngleLine(m_dlg), "DEG");
  EXPECT_EQ(Evaluate(QStringLiteral("sin(30)")), "0.5");
  Tap(IDC_KEY_PANEL);
  Tap(IDC_KEY_ANGLE);
  EXPECT_EQ(AngleLine(m_dlg), "RAD");
  EXPECT_EQ(Key(IDC_KEY_ANGLE)->text(), "Rad");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(m_dlg.GetDlgItem(IDC_ANGLE_MODE))
                ->text(QAccessible::Name),
            "angles in radians");
  EXPECT_EQ(Setting("calculator/angle"), "radians");
  EXPECT_EQ(Evaluate(QStringLiteral("sin(30)")), "-0.9880316241");
  EXPECT_EQ(Evaluate(QStringLiteral("asin(1)")), "1.5707963268");

  QTest::keyClick(Field(), Qt::Key_T, Qt::ControlModifier);
  const auto* pSteps = m_dlg.findChild<CStepsDlg*>();
  ASSERT_NE(pSteps, nullptr);
  const QListWidget* pList = pSteps->List();
  ASSERT_GT(pList->count(), 0);
  EXPECT_EQ(pList->item(pList->count() - 1)->text(), "asin reduced: 1.570796326795");

  CKeypadDlg& dlg = Restart();
  EXPECT_EQ(AngleLine(dlg), "RAD");
  QTest::keyClick(dlg.GetDlgItem(IDC_EXPRESSION), Qt::Key_R, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(AngleLine(dlg), "DEG");
  EXPECT_EQ(Setting("calculator/angle"), "degrees");
}

// A settings file that is no INI, holds values Tallo does not write, or cannot be read gives
// the defaults.
TEST_F(PanelTest, DamagedSettingsGiveTheDefaults) {
  for (const QByteArray& bytes :
       {QByteArray("\xff\xfe\0[\x01garbage=\n[[[", 15),
        QByteArray("[calculator]\nangle=gradians\n[window]\npanel=maybe\n")}) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).path()));
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    CKeypadDlg& dlg = Restart();
    EXPECT_EQ(AngleLine(dlg), "DEG");
    EXPECT_FALSE(PanelShown(dlg));
  }
  // One that cannot be read at all, and cannot be written either: the window starts, and its
  // choices last for the run.
  ASSERT_TRUE(QFile::remove(SettingsFile()));
  ASSERT_TRUE(QDir().mkpath(SettingsFile()));
  CKeypadDlg& dlg = Restart();
  EXPECT_EQ(AngleLine(dlg), "DEG");
  QTest::mouseClick(dlg.GetDlgItem(IDC_KEY_PANEL), Qt::LeftButton);
  EXPECT_TRUE(PanelShown(dlg));
  EXPECT_TRUE(QFileInfo(SettingsFile()).isDir());
  ASSERT_TRUE(QDir(SettingsFile()).removeRecursively());
}

}  // namespace
