// The Symbols dialog through the real window: opened by "Symbol", worked through its
// edits, list and keys, with the symbols file checked byte for byte after each change
// and the list checked against the table.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/symbols_dlg.h"
#include "files/file_lock.h"
#include "tests/app/keypad_fixture.h"
#include "tests/symbols/symbols_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int SYMBOL_FLAG = 25;

// The file SaveSymbols writes for these records.
std::string FileOf(const std::vector<Symbol>& symbols) {
  std::u16string strText;
  for (const Symbol& symbol : symbols)
    strText +=
        symbol.strName + u"\r\n" + symbol.strValue + u"\r\n" + symbol.strDescription + u"\r\n";
  return kMark + Utf16Le(strText);
}

class SymbolsDlgTest : public KeypadTest {
 protected:
  fs::path SymbolsPath() const { return PathOf(m_dlg.m_strSymbolsPath); }

  // Taps "Symbol" and runs act on the open dialog, which is then closed.
  void WithDialog(const std::function<void(CSymbolsDlg&)>& act) {
    m_script.OnDialog<CSymbolsDlg>([&](CSymbolsDlg& dlg) {
      m_pOpen = &dlg;
      act(dlg);
      m_pOpen = nullptr;
      dlg.EndDialog(IDOK);
    });
    Tap(IDC_KEY_SYMBOL);
    EXPECT_EQ(m_script.PendingAnswers(), 0u) << "the dialog did not open";
  }

  QTreeWidget* List() const {
    return static_cast<QTreeWidget*>(m_pOpen->GetDlgItem(IDC_LIST_SYMBOLS));
  }
  QLineEdit* Edit(int nId) const { return static_cast<QLineEdit*>(m_pOpen->GetDlgItem(nId)); }
  void Fill(const QString& strSymbol, const QString& strValue, const QString& strDescription) {
    Edit(IDC_EDIT_SYMBOL)->setText(strSymbol);
    Edit(IDC_EDIT_VALUE)->setText(strValue);
    Edit(IDC_EDIT_DESCRIPTION)->setText(strDescription);
  }
  QStringList Edits() const {
    return {Edit(IDC_EDIT_SYMBOL)->text(), Edit(IDC_EDIT_VALUE)->text(),
            Edit(IDC_EDIT_DESCRIPTION)->text()};
  }
  void Click(int nId) {
    QTest::mouseClick(m_pOpen->GetDlgItem(nId), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  QPoint RowCentre(int nRow) const {
    return List()->visualItemRect(List()->topLevelItem(nRow)).center();
  }
  void TapRow(int nRow) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(nRow));
  }
  // A real double tap ends with a release, which the test's double click leaves out.
  void DoubleTapRow(int nRow) {
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(nRow));
    QTest::mouseRelease(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(nRow));
  }
  std::vector<Symbol> Rows() const {
    std::vector<Symbol> rows;
    const CListCtrl& list = m_pOpen->m_listSymbols;
    for (int i = 0; i < list.GetItemCount(); ++i)
      rows.push_back({list.GetItemText(i, 0).toStdU16String(),
                      list.GetItemText(i, 1).toStdU16String(),
                      list.GetItemText(i, 2).toStdU16String()});
    return rows;
  }
  // The table, the list and the file all hold symbols.
  void ExpectEverywhere(const std::vector<Symbol>& symbols) {
    EXPECT_EQ(TableSymbols(), symbols);
    EXPECT_EQ(Rows(), symbols);
    EXPECT_EQ(ReadBytes(SymbolsPath()), FileOf(symbols));
  }

  CSymbolsDlg* m_pOpen = nullptr;
};

const std::vector<Symbol> kThree = {
    {u"g", u"9.81", u"gravity"}, {u"c", u"299792458", u""}, {u"e", u"2.718281828459", u"Euler"}};

TEST_F(SymbolsDlgTest, OpensWithTheTableInOrderUnderThreeHeadedColumns) {
  WithDialog([&](CSymbolsDlg&) {
    const QHeaderView* pHeader = List()->header();
    const int aWidths[] = {60, 60, 91};
    for (int nCol = 0; nCol < 3; ++nCol) EXPECT_EQ(pHeader->sectionSize(nCol), aWidths[nCol]);
    EXPECT_EQ(List()->headerItem()->text(0), "Symbol");
    EXPECT_EQ(List()->headerItem()->text(1), "Value");
    EXPECT_EQ(List()->headerItem()->text(2), "Description");
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(Edits(), QStringList({"", "", ""}));
  });
  EXPECT_EQ(m_dlg.m_abPressed[SYMBOL_FLAG], 1);
  EXPECT_EQ(m_dlg.focusWidget(), Field());
  EXPECT_FALSE(Key(IDC_KEY_SYMBOL)->isDefault());

  SetTable(kThree);
  WithDialog([&](CSymbolsDlg&) {
    EXPECT_EQ(Rows(), kThree);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m_pOpen->m_listSymbols.GetItemState(i, LVIS_SELECTED), 0u);
    EXPECT_EQ(m_pOpen->focusWidget(), List());
  });
}

// Ctrl+D in the field opens the Symbols dialog, as "Symbol" does, and help lists it.
TEST_F(SymbolsDlgTest, CtrlDOpensTheDialog) {
  bool bOpened = false;
  m_script.OnDialog<CSymbolsDlg>([&](CSymbolsDlg& dlg) {
    bOpened = true;
    dlg.EndDialog(IDOK);
  });
  QTest::keyClick(Field(), Qt::Key_D, Qt::ControlModifier);
  QCoreApplication::processEvents();  // a shortcut's click is queued
  EXPECT_TRUE(bOpened);
  EXPECT_EQ(m_dlg.m_abPressed[SYMBOL_FLAG], 1);
}

// Return in the edits presses Update from the start, before Update has ever had the focus,
// and again after the focus has passed over Delete.
TEST_F(SymbolsDlgTest, ReturnInTheEditsPressesUpdate) {
  WithDialog([&](CSymbolsDlg&) {
    EXPECT_TRUE(static_cast<QPushButton*>(m_pOpen->GetDlgItem(IDC_BUTTON_UPDATE))->isDefault());
    Edit(IDC_EDIT_SYMBOL)->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(Edit(IDC_EDIT_SYMBOL), QStringLiteral("k"));
    QTest::keyClick(Edit(IDC_EDIT_SYMBOL), Qt::Key_Tab);
    ASSERT_EQ(m_pOpen->focusWidget(), Edit(IDC_EDIT_VALUE));
    QTest::keyClicks(Edit(IDC_EDIT_VALUE), QStringLiteral("3"));
    QTest::keyClick(Edit(IDC_EDIT_VALUE), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), std::vector<Symbol>({{u"k", u"3", u""}}));

    m_pOpen->GetDlgItem(IDC_BUTTON_DELETE)->setFocus(Qt::TabFocusReason);
    Edit(IDC_EDIT_DESCRIPTION)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Edit(IDC_EDIT_DESCRIPTION), QStringLiteral("kilo"));
    QTest::keyClick(Edit(IDC_EDIT_DESCRIPTION), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), std::vector<Symbol>({{u"k", u"3", u"kilo"}}));
  });
  EXPECT_TRUE(m_aMessages.isEmpty());
}

// What a newcomer does: define g, use it, and find it again after a restart.
TEST_F(SymbolsDlgTest, UpdateAddsASymbolThatTheNextEqualsUses) {
  WithDialog([&](CSymbolsDlg&) {
    QTest::keyClicks(Edit(IDC_EDIT_SYMBOL), QStringLiteral("g"));
    QTest::keyClicks(Edit(IDC_EDIT_VALUE), QStringLiteral("9.81"));
    Click(IDC_BUTTON_UPDATE);
    ExpectEverywhere({{u"g", u"9.81", u""}});
    EXPECT_EQ(m_pOpen->m_listSymbols.GetItemState(0, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(Edits(), QStringList({"g", "9.81", ""}));

    // A new name goes at the end, selected, the others keeping their selection.
    TapRow(0);
    Fill(QStringLiteral("G"), QStringLiteral("6.674e-11"), QStringLiteral("not g"));
    Click(IDC_BUTTON_UPDATE);
    ExpectEverywhere({{u"g", u"9.81", u""}, {u"G", u"6.674e-11", u"not g"}});
    EXPECT_EQ(m_pOpen->m_listSymbols.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
  });
  EXPECT_TRUE(m_aMessages.isEmpty());
  QTest::keyClicks(Field(), QStringLiteral("2*g"));
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "19.62");

  SetTable({});
  LoadSymbols(SymbolsPath());
  EXPECT_EQ(TableSymbols(),
            (std::vector<Symbol>{{u"g", u"9.81", u""}, {u"G", u"6.674e-11", u"not g"}}));
}

// A symbol named like a function, pi or ans takes its place: saving one says so, and the
// next "=" uses the symbol.
TEST_F(SymbolsDlgTest, SavingANameTheEngineKnowsSaysTheSymbolTakesItsPlace) {
  WithDialog([&](CSymbolsDlg&) {
    for (const char* pszName : {"sqrt", "pi", "ans", "sqrtx"}) {
      Fill(QString::fromLatin1(pszName), QStringLiteral("(5)"), {});
      Click(IDC_BUTTON_UPDATE);
    }
  });
  EXPECT_EQ(m_aMessages,
            QStringList({"In expressions, sqrt now stands for this symbol instead of the "
                         "function sqrt().",
                         "In expressions, pi now stands for this symbol instead of pi.",
                         "In expressions, ans now stands for this symbol instead of the last "
                         "result."}));
  SetField(QStringLiteral("pi*2"), 0, 0);
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "10");
}

TEST_F(SymbolsDlgTest, TapFillsTheEditsAndUpdateOfTheSameNameChangesItInPlace) {
  SetTable(kThree);
  WithDialog([&](CSymbolsDlg&) {
    TapRow(2);
    EXPECT_EQ(Edits(), QStringList({"e", "2.718281828459", "Euler"}));
    DoubleTapRow(1);
    EXPECT_EQ(Edits(), QStringList({"c", "299792458", ""}));

    Edit(IDC_EDIT_VALUE)->setText(QStringLiteral("3e8"));
    Click(IDC_BUTTON_UPDATE);
    ExpectEverywhere({kThree[0], {u"c", u"3e8", u""}, kThree[2]});

    // A changed name is another symbol: the tapped one stays as it was.
    TapRow(0);
    Edit(IDC_EDIT_SYMBOL)->setText(QStringLiteral("g0"));
    Click(IDC_BUTTON_UPDATE);
    ExpectEverywhere({kThree[0], {u"c", u"3e8", u""}, kThree[2], {u"g0", u"9.81", u"gravity"}});
  });
}

TEST_F(SymbolsDlgTest, DeleteRemovesTheMarkedRowWithoutAQuestion) {
  SetTable(kThree);
  WithDialog([&](CSymbolsDlg&) {
    Click(IDC_BUTTON_DELETE);  // nothing marked: nothing happens
    EXPECT_EQ(Rows(), kThree);
    EXPECT_FALSE(fs::exists(SymbolsPath()));

    TapRow(1);
    Click(IDC_BUTTON_DELETE);
    ExpectEverywhere({kThree[0], kThree[2]});
    // The edits keep the deleted symbol, so that Update would bring it back.
    EXPECT_EQ(Edits(), QStringList({"c", "299792458", ""}));

    TapRow(0);
    Click(IDC_BUTTON_DELETE);
    TapRow(0);
    Click(IDC_BUTTON_DELETE);
    ExpectEverywhere({});
    EXPECT_EQ(ReadBytes(SymbolsPath()), kMark);
  });
  EXPECT_TRUE(m_aMessages.isEmpty());
}

// A screen reader reads each edit by its label and the list as "Symbols".
TEST_F(SymbolsDlgTest, EditsAndListHaveAccessibleNames) {
  WithDialog([&](CSymbolsDlg&) {
    EXPECT_EQ(List()->accessibleName(), "Symbols");
    EXPECT_EQ(Edit(IDC_EDIT_SYMBOL)->accessibleName(), "Symbol");
    EXPECT_EQ(Edit(IDC_EDIT_VALUE)->accessibleName(), "Value");
    EXPECT_EQ(Edit(IDC_EDIT_DESCRIPTION)->accessibleName(), "Description");
  });
}

// Moving through the list with the arrow keys fills the edits exactly as a tap does, and
// Delete then removes the row shown in them.
TEST_F(SymbolsDlgTest, ArrowKeysFillTheEditsAsATapDoes) {
  SetTable(kThree);
  WithDialog([&](CSymbolsDlg&) {
    TapRow(0);
    EXPECT_EQ(Edits(), QStringList({"g", "9.81", "gravity"}));
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(Edits(), QStringList({"c", "299792458", ""}));
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(Edits(), QStringList({"e", "2.718281828459", "Euler"}));
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(Edits(), QStringList({"c", "299792458", ""}));
    Click(IDC_BUTTON_DELETE);
    ExpectEverywhere({kThree[0], kThree[2]});
  });
  EXPECT_TRUE(m_aMessages.isEmpty());
}

// Delete removes what the user sees selected: nothing once a tap below the rows has taken the
// highlight away, and every row of a selection of several.
TEST_F(SymbolsDlgTest, DeleteRemovesWhatIsVisiblySelected) {
  SetTable(kThree);
  WithDialog([&](CSymbolsDlg&) {
    TapRow(1);
    const QRect last = List()->visualItemRect(List()->topLevelItem(2));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(last.center().x(), last.bottom() + 20));
    ASSERT_TRUE(List()->selectedItems().isEmpty());
    Click(IDC_BUTTON_DELETE);
    EXPECT_EQ(Rows(), kThree);
    EXPECT_FALSE(fs::exists(SymbolsPath()));

    TapRow(0);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(2));
    ASSERT_EQ(List()->selectedItems().size(), 2);
    Click(IDC_BUTTON_DELETE);
    ExpectEverywhere({kThree[1]});
  });
  EXPECT_TRUE(m_aMessages.isEmpty());
}

TEST_F(SymbolsDlgTest, RefusalsAreToldAndChangeNothing) {
  const QString str79(SYMBOL_FIELD_LEN - 1, u'x');
  const QString str80(SYMBOL_FIELD_LEN, u'x');
  const struct {
    QString strSymbol, strValue, strDescription, strMessage;
  } aCases[] = {
      {"", "", "", "Please input symbol"},
      {"", "1", "", "Please input symbol"},
      {"h", "", "d", "Please input value"},
      {str80, "1", "", "Please input at most 79 characters"},
      {"h", str80, "", "Please input at most 79 characters"},
      {"h", "1", str80, "Please input at most 79 characters"},
      {"h\nk", "1", "", "Please input no line breaks"},
      {"h", "1\r", "", "Please input no line breaks"},
      {"g", "1", "two\r\nlines", "Please input no line breaks"},
  };
  SetTable(kThree);
  ASSERT_TRUE(Succeeds(SaveSymbols(SymbolsPath())));
  WithDialog([&](CSymbolsDlg&) {
    for (const auto& c : aCases) {
      SCOPED_TRACE(c.strMessage.toStdString());
      m_aMessages.clear();
      Fill(c.strSymbol, c.strValue, c.strDescription);
      Click(IDC_BUTTON_UPDATE);
      EXPECT_EQ(m_aMessages, QStringList{c.strMessage});
      ExpectEverywhere(kThree);
    }
    // At the limits a text is taken.
    m_aMessages.clear();
    Fill(str79, str79, str79);
    Click(IDC_BUTTON_UPDATE);
    EXPECT_TRUE(m_aMessages.isEmpty());
    ExpectEverywhere({kThree[0],
                      kThree[1],
                      kThree[2],
                      {str79.toStdU16String(), str79.toStdU16String(), str79.toStdU16String()}});
  });
}

TEST_F(SymbolsDlgTest, AFullTableRefusesANewNameButChangesAKnownOne) {
  std::vector<Symbol> full = FullTable();
  SetTable(full);
  WithDialog([&](CSymbolsDlg&) {
    Fill(QStringLiteral("new"), QStringLiteral("1"), QString());
    Click(IDC_BUTTON_UPDATE);
    EXPECT_EQ(m_aMessages, QStringList{"Cannot hold more than 1000 symbols!"});
    EXPECT_EQ(TableSymbols(), full);
    EXPECT_EQ(Rows(), full);
    EXPECT_FALSE(fs::exists(SymbolsPath()));

    m_aMessages.clear();
    Fill(QString::fromStdU16String(full[999].strName), QStringLiteral("1"), QString());
    Click(IDC_BUTTON_UPDATE);
    EXPECT_TRUE(m_aMessages.isEmpty());
    full[999].strValue.assign(1, u'1');
    full[999].strDescription.clear();
    ExpectEverywhere(full);
  });
}

// A file that cannot be read refuses the change with its reason; one that is read but cannot
// be saved does too: the table, and so the next "=", and the list stay as the file is.
TEST_F(SymbolsDlgTest, AChangeThatCannotBeMadeOrSavedIsTold) {
  SetTable(kThree);
  fs::create_directory(SymbolsPath());  // in the way of the file
  WithDialog([&](CSymbolsDlg&) {
    Fill(QStringLiteral("k"), QStringLiteral("1.380649e-23"), QString());
    Click(IDC_BUTTON_UPDATE);
    // The sentence, then the reason the system gave.
    EXPECT_EQ(m_aMessages, QStringList{"Failed to update!\nIs a directory"});
    EXPECT_EQ(m_script.m_aMessageIcons.back(), EMessageIcon::Warning);
    EXPECT_EQ(TableSymbols(), kThree);
    EXPECT_EQ(Rows(), kThree);

    m_aMessages.clear();
    TapRow(0);
    Click(IDC_BUTTON_DELETE);
    EXPECT_EQ(m_aMessages, QStringList{"Failed to update!\nIs a directory"});
    EXPECT_EQ(TableSymbols(), kThree);
    EXPECT_EQ(Rows(), kThree);
  });
  EXPECT_TRUE(fs::is_directory(SymbolsPath()));

  fs::remove(SymbolsPath());
  ASSERT_TRUE(Succeeds(SaveSymbols(SymbolsPath())));
  fs::permissions(SymbolsPath(), fs::perms::owner_read);
  WithDialog([&](CSymbolsDlg&) {
    m_aMessages.clear();
    Fill(QStringLiteral("k"), QStringLiteral("2"), QString());
    Click(IDC_BUTTON_UPDATE);
    EXPECT_EQ(m_aMessages, QStringList{"Failed to update!\nThe file is read-only"});
    ExpectEverywhere(kThree);
    EXPECT_EQ(Edits(), QStringList({"k", "2", ""})) << "the edits keep the texts to try again";

    m_aMessages.clear();
    Fill(QStringLiteral("g"), QStringLiteral("10"), QString());
    Click(IDC_BUTTON_UPDATE);
    TapRow(1);
    Click(IDC_BUTTON_DELETE);
    EXPECT_EQ(m_aMessages, QStringList({"Failed to update!\nThe file is read-only",
                                        "Failed to update!\nThe file is read-only"}));
    ExpectEverywhere(kThree);
  });
  QTest::keyClicks(Field(), QStringLiteral("g+c"));
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "299792467.81");
  Field()->clear();
  QTest::keyClicks(Field(), QStringLiteral("k"));
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "Error");
}

// While another program holds the symbols file's lock, a change waits without holding up the
// window: the handler returns at once, the dialog shows that it waits, and the change is made
// when the lock is free.
TEST_F(SymbolsDlgTest, AChangeWaitsForABusyLockWithoutHoldingUpTheWindow) {
  SetTable(kThree);
  ASSERT_TRUE(Succeeds(SaveSymbols(SymbolsPath())));
  WithDialog([&](CSymbolsDlg&) {
    auto pLock = std::make_unique<CFileLock>(SymbolsPath());
    ASSERT_FALSE(pLock->Error());
    Fill(QStringLiteral("k"), QStringLiteral("2"), QString());
    Click(IDC_BUTTON_UPDATE);
    EXPECT_TRUE(m_aMessages.isEmpty());
    EXPECT_FALSE(m_pOpen->GetDlgItem(IDC_BUTTON_UPDATE)->isEnabled());
    EXPECT_FALSE(m_pOpen->GetDlgItem(IDC_EDIT_SYMBOL)->isEnabled());
    EXPECT_TRUE(static_cast<QLabel*>(m_pOpen->GetDlgItem(IDC_STATIC_HINT))
                    ->text()
                    .startsWith("Waiting for another program"));
    ExpectEverywhere(kThree);

    pLock.reset();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_pOpen->GetDlgItem(IDC_BUTTON_UPDATE)->isEnabled(); }));
    ExpectEverywhere({kThree[0], kThree[1], kThree[2], {u"k", u"2", u""}});
    EXPECT_TRUE(m_pOpen->GetDlgItem(IDC_EDIT_SYMBOL)->isEnabled());
    EXPECT_TRUE(m_pOpen->GetDlgItem(IDC_STATIC_HINT)->isHidden());
    EXPECT_TRUE(m_aMessages.isEmpty());
  });
}

// A lock that another program keeps longer than a change waits refuses the change.
TEST_F(SymbolsDlgTest, AChangeIsRefusedWhenTheLockStaysBusy) {
  SetTable(kThree);
  ASSERT_TRUE(Succeeds(SaveSymbols(SymbolsPath())));
  const CFileLock lock(SymbolsPath());
  ASSERT_FALSE(lock.Error());
  WithDialog([&](CSymbolsDlg&) {
    TapRow(0);
    Click(IDC_BUTTON_DELETE);
    EXPECT_TRUE(m_aMessages.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_aMessages.isEmpty(); }, 2 * LOCK_WAIT_MS));
    EXPECT_EQ(m_aMessages,
              QStringList{"Failed to update!\nAnother program kept the symbols file busy"});
    ExpectEverywhere(kThree);
    EXPECT_TRUE(m_pOpen->GetDlgItem(IDC_BUTTON_DELETE)->isEnabled());
  });
}

// Another window changed the file behind the dialog's back: Update keeps that change, and
// Delete removes the symbol of the row the user chose, wherever it stands in the file now.
TEST_F(SymbolsDlgTest, ChangesAreMadeOnTheFileAsAnotherWindowLeftIt) {
  const Symbol k = {u"k", u"1.380649e-23", u"Boltzmann"};
  const Symbol h = {u"h", u"6.62607015e-34", u""};
  SetTable(kThree);
  ASSERT_TRUE(Succeeds(SaveSymbols(SymbolsPath())));
  WithDialog([&](CSymbolsDlg&) {
    WriteBytes(SymbolsPath(), FileOf({kThree[0], kThree[1], kThree[2], k}));
    Fill(QStringLiteral("h"), QStringLiteral("6.62607015e-34"), QString());
    Click(IDC_BUTTON_UPDATE);
    ExpectEverywhere({kThree[0], kThree[1], kThree[2], k, h});
    EXPECT_EQ(m_pOpen->m_listSymbols.GetItemState(4, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(m_pOpen->m_listSymbols.GetItemState(3, LVIS_SELECTED), 0u);

    // The other window deletes g and c: e, k and h move up two places.
    WriteBytes(SymbolsPath(), FileOf({kThree[2], k, h}));
    TapRow(3);
    Click(IDC_BUTTON_DELETE);
    ExpectEverywhere({kThree[2], h});
  });
  EXPECT_TRUE(m_aMessages.isEmpty());
}

// A value that starts with a sign or holds an operator gets a hint to put it in parentheses,
// as it goes into an expression as its text; a screen reader reads the hint with the edit.
TEST_F(SymbolsDlgTest, AValueThatNeedsParenthesesGetsAHint) {
  const struct {
    QString strValue, strHint;
  } aCases[] = {
      {"-2", "Put it in parentheses to keep it together: (-2)"},
      {"+2", "Put it in parentheses to keep it together: (+2)"},
      {" -2 ", "Put it in parentheses to keep it together: (-2)"},
      {"2*h", "Put it in parentheses to keep it together: (2*h)"},
      {"2^0.5", "Put it in parentheses to keep it together: (2^0.5)"},
      {"(1)+(2)", "Put it in parentheses to keep it together: ((1)+(2))"},
      {"1+2+3+4+5+6+7+8+9", "Put it in parentheses to keep it together: (1+2+3+4+5+6+7+8\u2026)"},
      {"3", ""},
      {"2.5", ""},
      {"(-2)", ""},
      {"((1)+(2))", ""},
      {"", ""},
  };
  WithDialog([&](CSymbolsDlg&) {
    QLabel* pHint = static_cast<QLabel*>(m_pOpen->GetDlgItem(IDC_STATIC_HINT));
    EXPECT_TRUE(pHint->isHidden());
    for (const auto& c : aCases) {
      SCOPED_TRACE(c.strValue.toStdString());
      QTest::keyClick(Edit(IDC_EDIT_VALUE), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(Edit(IDC_EDIT_VALUE), c.strValue.isEmpty() ? " " : c.strValue);
      if (c.strValue.isEmpty()) QTest::keyClick(Edit(IDC_EDIT_VALUE), Qt::Key_Backspace);
      EXPECT_EQ(pHint->isHidden(), c.strHint.isEmpty());
      if (!c.strHint.isEmpty()) {
        EXPECT_EQ(pHint->text(), c.strHint);
      }
      EXPECT_EQ(pHint->accessibleName(), c.strHint);
      EXPECT_EQ(Edit(IDC_EDIT_VALUE)->accessibleDescription(), c.strHint);
    }
  });

  // A tapped row puts its value in the edit, and the hint follows it.
  SetTable({{u"n", u"-2", u""}, {u"m", u"3", u""}});
  WithDialog([&](CSymbolsDlg&) {
    QLabel* pHint = static_cast<QLabel*>(m_pOpen->GetDlgItem(IDC_STATIC_HINT));
    TapRow(0);
    EXPECT_FALSE(pHint->isHidden());
    EXPECT_EQ(pHint->text(), "Put it in parentheses to keep it together: (-2)");
    TapRow(1);
    EXPECT_TRUE(pHint->isHidden());
  });
}

}  // namespace
