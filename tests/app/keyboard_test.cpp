// The desktop keyboard: shortcuts that act as keys, line breaks, copying, accessible names.
#include <set>
#include <string_view>

#include <QClipboard>
#include <QGuiApplication>

#include "tests/app/keypad_fixture.h"

namespace {

struct ShortcutCase {
  const char* pszName;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString strField;   // the field after the key
  QString strResult;  // the result line after the key
  int nFlag;          // the flag of the key reached, or -1
  bool bMessage;      // a message was shown
};

void PrintTo(const ShortcutCase& c, std::ostream* pStream) { *pStream << c.pszName; }

class KeyboardTest : public KeypadTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(KeyboardTest, ShortcutActsAsItsKey) {
  const ShortcutCase& c = GetParam();
  m_dlg.m_strResult = QStringLiteral("9");
  m_dlg.UpdateData(false);
  SetField(QStringLiteral("2+3*4"), 5, 5);
  m_dlg.m_abPressed.fill(0);
  // Save writes this new file; Load finds none and says so, as "?" finds no help file.
  m_script.AnswerFileDialog(m_dir.filePath(QStringLiteral("new.txt")));
  QTest::keyClick(Field(), c.key, c.modifiers);
  QCoreApplication::processEvents();  // a shortcut's click is queued
  EXPECT_EQ(Field()->toPlainText(), c.strField);
  EXPECT_EQ(ResultLine()->text(), c.strResult);
  EXPECT_EQ(m_aMessages.size(), c.bMessage ? 1 : 0);
  if (c.nFlag >= 0) {
    EXPECT_EQ(m_dlg.m_abPressed[c.nFlag], 1);
  }
  EXPECT_TRUE(m_dlg.isVisible());
  EXPECT_TRUE(Field()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, KeyboardTest,
    ::testing::Values(
        ShortcutCase{"Return", Qt::Key_Return, Qt::NoModifier, "2+3*4", "14", 22, false},
        ShortcutCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "2+3*4", "14", 22, false},
        ShortcutCase{"Equals", Qt::Key_Equal, Qt::NoModifier, "2+3*4", "14", 22, false},
        ShortcutCase{"ShiftEquals", Qt::Key_Equal, Qt::ShiftModifier, "2+3*4", "14", 22, false},
        ShortcutCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, "2+3*4\n", "9", -1, false},
        ShortcutCase{"Escape", Qt::Key_Escape, Qt::NoModifier, "", "", 19, false},
        ShortcutCase{"F1", Qt::Key_F1, Qt::NoModifier, "2+3*4", "9", -1, true},
        ShortcutCase{"CtrlS", Qt::Key_S, Qt::ControlModifier, "2+3*4", "9", 23, false},
        ShortcutCase{"CtrlO", Qt::Key_O, Qt::ControlModifier, "2+3*4", "9", 24, true}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(KeypadTest, TypedKeysFollowTheFieldsLimit) {
  SetField(QString(MAX_EXPRESSION - 1, u'1'), MAX_EXPRESSION - 1, MAX_EXPRESSION - 1);
  QTest::keyClicks(Field(), QStringLiteral("23"));
  EXPECT_EQ(Field()->toPlainText(), QString(MAX_EXPRESSION - 1, u'1') + u'2');
}

// A key reached with Tab is pressed by Return or Space, as a focused button is.
TEST_F(KeypadTest, ReturnOrSpacePressesTheKeyThatHasTheFocus) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    Key(IDC_KEY_2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Key(IDC_KEY_2), key);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Field()->hasFocus());
  }
  EXPECT_EQ(Field()->toPlainText(), "22");
}

// A paste that fits goes in whole wherever the caret stands; one that would pass the limit is
// refused whole and told, whether it comes from the keyboard, the menu or a drop, so that no
// expression is cut short without a word. A selection it replaces counts as room.
TEST_F(KeypadTest, PasteGoesInWholeOrIsRefusedAndTold) {
  const QString strTooLong = QStringLiteral("2") + QStringLiteral("+2").repeated(150);  // 301
  struct PasteCase {
    const char* pszName;
    QString strPaste;
    QString strField;
    int nStart, nEnd;
    QString strExpected;  // empty: unchanged and told
  };
  const QString strNearlyFull(MAX_EXPRESSION - 5, u'0');
  const PasteCase aCases[] = {
      {"EmptyFieldTooLong", strTooLong, QString(), 0, 0, QString()},
      {"FitsExactly", QStringLiteral("12345"), strNearlyFull, 2, 2,
       "0012345" + QString(MAX_EXPRESSION - 7, u'0')},
      {"OneTooMany", QStringLiteral("123456"), strNearlyFull, 2, 2, QString()},
      {"SelectionMakesRoom", QStringLiteral("123"), QString(MAX_EXPRESSION, u'0'), 0, 3,
       "123" + QString(MAX_EXPRESSION - 3, u'0')},
  };
  for (const PasteCase& c : aCases) {
    for (const char* pszWay : {"keyboard", "menu"}) {
      SCOPED_TRACE(std::string(c.pszName) + " by " + pszWay);
      m_aMessages.clear();
      QGuiApplication::clipboard()->setText(c.strPaste);
      SetField(c.strField, c.nStart, c.nEnd);
      if (std::string_view(pszWay) == "keyboard") {
        QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
      } else {
        Field()->paste();  // what the menu's Paste and a drop run
      }
      QCoreApplication::processEvents();
      if (c.strExpected.isEmpty()) {
        EXPECT_EQ(Field()->toPlainText(), c.strField);
        ASSERT_EQ(m_aMessages.size(), 1);
        EXPECT_EQ(m_aMessages[0], "Enter no more than 255 characters.");
      } else {
        EXPECT_EQ(Field()->toPlainText(), c.strExpected);
        EXPECT_TRUE(m_aMessages.isEmpty());
      }
    }
  }
  // The refused paste leaves nothing for "=" to misread: the field is as it was.
  SetField(QString(), 0, 0);
  QGuiApplication::clipboard()->setText(strTooLong);
  QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "");
}

// "C", Escape and "Del" change the field as edits of it, which Ctrl+Z takes back.
TEST_F(KeypadTest, UndoTakesBackClearAndDel) {
  SetField(QStringLiteral("2+3"), 3, 3);
  Tap(IDC_KEY_CLEAR);
  EXPECT_EQ(Field()->toPlainText(), "");
  QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Field()->toPlainText(), "2+3");

  QTest::keyClicks(Field(), QStringLiteral("*4"));
  QTest::keyClick(Field(), Qt::Key_Escape);
  QCoreApplication::processEvents();  // a shortcut's click is queued
  EXPECT_EQ(Field()->toPlainText(), "");
  QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Field()->toPlainText(), "2+3*4");

  m_dlg.m_editExpression.SetSel(3, 3);
  Tap(IDC_KEY_DEL);
  EXPECT_EQ(Field()->toPlainText(), "2+*4");
  QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Field()->toPlainText(), "2+3*4");
}

TEST_F(KeypadTest, CopyFromTheFieldReachesTheClipboard) {
  SetField(QStringLiteral("12+3"), 1, 3);
  QTest::keyClick(Field(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "2+");
}

TEST_F(KeypadTest, EveryKeyHasItsOwnAccessibleName) {
  std::set<QString> names;
  for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
    const QString strName = Key(key.nId)->accessibleName();
    EXPECT_FALSE(strName.isEmpty()) << key.nId;
    names.insert(strName);
  }
  EXPECT_EQ(names.size(), CKeypadDlg::KEYPAD.size());
  EXPECT_EQ(Key(IDC_KEY_PI)->accessibleName(), "pi");
  EXPECT_EQ(Key(IDC_KEY_SQUARE)->accessibleName(), "square");
  EXPECT_EQ(Key(IDC_KEY_EQUALS)->accessibleName(), "equals");
}

}  // namespace
