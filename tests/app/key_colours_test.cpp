// Key colours, the press flash, the focus timer and the keys' frames.
#include <set>
#include <vector>

#include <QDialog>
#include <QScreen>

#include "app/symbols_dlg.h"
#include "tests/app/keypad_fixture.h"

namespace {

const QColor HIGHLIGHT(255, 255, 155);

class KeyColoursTest : public KeypadTest {
 protected:
  QColor Answer(QWidget* pWnd, int nCtlColor) {
    return m_dlg.OnCtlColor(nullptr, pWnd, nCtlColor).color();
  }
  // What the window shows, as last painted (the offscreen screen reads its backing store),
  // at a point of the key counted from its left edge.
  QColor Shown(QWidget* pKey, int nFromLeft) {
    const QImage image = m_dlg.screen()->grabWindow(m_dlg.winId()).toImage();
    return image.pixelColor(pKey->x() + nFromLeft, pKey->geometry().center().y());
  }
  bool Framed(QWidget* pKey) {
    return Shown(pKey, 1) == pKey->palette().color(QPalette::Highlight);
  }
  void WaitForTheFlashToEnd() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !AnyFlagSet(); }));
    QCoreApplication::processEvents();
  }
};

// Records, at each real paint of a key, whether its pressed flag was set.
class PaintLog : public QObject {
 public:
  PaintLog(const CKeypadDlg& dlg, int nFlag) : m_dlg(dlg), m_nFlag(nFlag) {}
  bool eventFilter(QObject*, QEvent* pEvent) override {
    if (pEvent->type() == QEvent::Paint) m_aFlagAtPaint.push_back(m_dlg.m_abPressed[m_nFlag]);
    return false;
  }
  std::vector<int> m_aFlagAtPaint;

 private:
  const CKeypadDlg& m_dlg;
  int m_nFlag;
};

// The keys come in groups of one hue: each key of a group has a shade of its own.
struct KeyGroup {
  const char* pszName;
  int nId;  // a key of the group
  int nFlag;
  bool (*pfnOfTheGroup)(QColor colour);
};

void PrintTo(const KeyGroup& group, std::ostream* pStream) { *pStream << group.pszName; }

const KeyGroup KEY_GROUPS[] = {
    {"NumbersAreBlue", IDC_KEY_7, 7,
     [](QColor c) { return c.blue() == 255 && c.red() < 200 && c.green() < 200; }},
    {"OperatorsAreOlive", IDC_KEY_MULTIPLY, 14,
     [](QColor c) { return c.blue() == 88 && c.red() == c.green() && c.red() > 88; }},
    {"OtherKeysAreOrange", IDC_KEY_DEL, 18,
     [](QColor c) { return c.blue() == 111 && c.red() > c.green() && c.green() > c.blue(); }},
    {"DialogKeysAreViolet", IDC_KEY_SYMBOL, 25,
     [](QColor c) { return c.blue() == 168 && c.red() < c.blue() && c.green() < c.red(); }},
    {"PanelKeyIsViolet", IDC_KEY_PANEL, 26,
     [](QColor c) { return c.blue() == 168 && c.red() < c.blue() && c.green() < c.red(); }},
    {"CallsAreTeal", IDC_KEY_LN, 35,
     [](QColor c) { return c.green() == 200 && c.blue() == 190 && c.red() < c.blue(); }},
    {"KeysAfterAnOperandAreGreen", IDC_KEY_PERCENT, 45,
     [](QColor c) { return c.green() == 205 && c.blue() == 120 && c.red() < c.green(); }},
    {"AngleModeIsRose", IDC_KEY_ANGLE, 46,
     [](QColor c) { return c.red() == 230 && c.green() < c.blue(); }},
};

class KeyGroupTest : public KeyColoursTest, public ::testing::WithParamInterface<KeyGroup> {};

// The key's face is painted in its group's colour, pale yellow while the flash of a tap lasts,
// and in its own colour again once the flash ends.
TEST_P(KeyGroupTest, KeyShowsItsGroupsColourAndFlashesWhenTapped) {
  const KeyGroup& group = GetParam();
  QPushButton* pKey = Key(group.nId);
  if (pKey->isHidden()) Tap(IDC_KEY_PANEL);
  WaitForTheFlashToEnd();
  const QColor own = Answer(pKey, CTLCOLOR_BTN);
  EXPECT_TRUE(group.pfnOfTheGroup(own)) << own.name().toStdString();
  EXPECT_EQ(Shown(pKey, 4), own);

  PaintLog log(m_dlg, group.nFlag);
  pKey->installEventFilter(&log);
  m_script.OnDialog<CSymbolsDlg>([](CSymbolsDlg& dlg) { dlg.EndDialog(IDOK); });
  Tap(group.nId);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log.m_aFlagAtPaint.empty(); }));
  EXPECT_EQ(log.m_aFlagAtPaint.back(), 1);
  EXPECT_EQ(Shown(pKey, 4), HIGHLIGHT);

  ASSERT_TRUE(QTest::qWaitFor([&] { return m_dlg.m_abPressed[group.nFlag] == 0; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return log.m_aFlagAtPaint.back() == 0; }));
  EXPECT_EQ(Shown(pKey, 4), own);
  pKey->removeEventFilter(&log);
}

INSTANTIATE_TEST_SUITE_P(Groups, KeyGroupTest, ::testing::ValuesIn(KEY_GROUPS),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Every key's colour is its own, and a key whose flag is set answers the highlight.
TEST_F(KeyColoursTest, EachKeyHasAColourOfItsOwnAndFlaggedKeysTheHighlight) {
  std::set<QRgb> colours;
  for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
    SCOPED_TRACE(key.nId);
    const QColor own = Answer(Key(key.nId), CTLCOLOR_BTN);
    EXPECT_NE(own, HIGHLIGHT);
    colours.insert(own.rgb());
    if (key.nFlag == NO_FLAG) continue;
    m_dlg.m_abPressed[key.nFlag] = 1;
    EXPECT_EQ(Answer(Key(key.nId), CTLCOLOR_BTN), HIGHLIGHT);
    m_dlg.m_abPressed[key.nFlag] = 0;
    EXPECT_EQ(Answer(Key(key.nId), CTLCOLOR_BTN), own);
  }
  EXPECT_EQ(colours.size(), CKeypadDlg::KEYPAD.size());
}

TEST_F(KeyColoursTest, HelpKeyIsNeverHighlighted) {
  const QColor own = Answer(Key(IDC_KEY_HELP), CTLCOLOR_BTN);
  m_dlg.m_abPressed.fill(1);
  EXPECT_EQ(Answer(Key(IDC_KEY_HELP), CTLCOLOR_BTN), own);
}

TEST_F(KeyColoursTest, DialogIsDarkBlueAndOtherControlsKeepTheBaseColour) {
  EXPECT_EQ(Answer(&m_dlg, CTLCOLOR_DLG), QColor(11, 22, 77));
  for (QWidget* pWnd : {static_cast<QWidget*>(Field()), static_cast<QWidget*>(ResultLine())}) {
    for (const int nCtlColor : {CTLCOLOR_EDIT, CTLCOLOR_STATIC}) {
      EXPECT_EQ(&m_dlg.OnCtlColor(nullptr, pWnd, nCtlColor),
                &m_dlg.CDialog::OnCtlColor(nullptr, pWnd, nCtlColor));
    }
  }
}

// A brush shares its data with each copy of it: the copies kept from the first requests stay
// shared with the dialog's own brushes only if no later request made a new one.
TEST_F(KeyColoursTest, BrushesAreMadeOnceAndReused) {
  std::vector<QBrush> aKept;
  for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
    aKept.push_back(m_dlg.OnCtlColor(nullptr, Key(key.nId), CTLCOLOR_BTN));
  }
  m_dlg.m_abPressed[1] = 1;
  aKept.push_back(m_dlg.OnCtlColor(nullptr, Key(IDC_KEY_1), CTLCOLOR_BTN));
  aKept.push_back(m_dlg.OnCtlColor(nullptr, &m_dlg, CTLCOLOR_DLG));
  ASSERT_EQ(aKept.size(), CKeypadDlg::KEYPAD.size() + 2);
  EXPECT_EQ(aKept[CKeypadDlg::KEYPAD.size()].color(), HIGHLIGHT);

  // Real repaints of the whole window, keys flashing or not, ask for them again and again.
  for (int i = 0; i < 100; ++i) {
    m_dlg.m_abPressed[i % FLAG_COUNT] = static_cast<std::uint8_t>(i % 2);
    m_dlg.repaint();
  }
  for (const QBrush& brush : aKept) {
    EXPECT_FALSE(brush.isDetached()) << brush.color().name().toStdString();
  }
}

TEST_F(KeyColoursTest, RepaintOfATappedKeyFlashesUntilTheTimerClearsAllFlags) {
  const QColor own = Answer(Key(IDC_KEY_1), CTLCOLOR_BTN);
  m_dlg.m_abPressed.fill(0);
  Tap(IDC_KEY_1);
  Tap(IDC_KEY_2);
  EXPECT_EQ(m_dlg.m_abPressed[1], 1);
  EXPECT_EQ(m_dlg.m_abPressed[2], 1);
  // The keys' repaints answer the highlight and start the flash; its tick clears both.
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_dlg.m_abPressed[1] == 0; }));
  EXPECT_EQ(m_dlg.m_abPressed[2], 0);
  EXPECT_EQ(Answer(Key(IDC_KEY_1), CTLCOLOR_BTN), own);
}

TEST_F(KeyColoursTest, FlagStaysSetUntilAColourRequestStartsTheFlash) {
  m_dlg.m_abPressed[5] = 1;
  QTest::qWait(3 * FLASH_MS);
  EXPECT_EQ(m_dlg.m_abPressed[5], 1);
  Answer(Key(IDC_KEY_5), CTLCOLOR_BTN);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_dlg.m_abPressed[5] == 0; }));
}

TEST_F(KeyColoursTest, FocusTimerBringsTheFocusBackAndClearsTheKeysDefaultLook) {
  QPushButton* pKey = Key(IDC_KEY_EQUALS);
  QTest::mouseClick(ResultLine(), Qt::LeftButton);  // starts the focus timer
  pKey->setFocus();
  Wrapper(IDC_KEY_EQUALS).SetButtonStyle(BS_DEFPUSHBUTTON, true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Field()->hasFocus(); }));
  EXPECT_FALSE(pKey->isDefault());
  // It keeps running until a character arrives.
  pKey->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Field()->hasFocus(); }));
}

TEST_F(KeyColoursTest, CharacterStopsTheFocusTimer) {
  QTest::mouseClick(ResultLine(), Qt::LeftButton);
  QTest::keyClick(Field(), Qt::Key_7);
  Key(IDC_KEY_1)->setFocus();
  QTest::qWait(3 * FOCUS_MS);
  EXPECT_TRUE(Key(IDC_KEY_1)->hasFocus());
}

// While another dialog is open, the window's own focus stays where it was: the tick neither
// moves it to the field nor clears the key's look. Once the dialog closes, the ticks go on.
TEST_F(KeyColoursTest, FocusTimerLeavesAnOpenDialogAlone) {
  QPushButton* pKey = Key(IDC_KEY_EQUALS);
  QTest::mouseClick(ResultLine(), Qt::LeftButton);  // starts the focus timer
  pKey->setFocus();
  Wrapper(IDC_KEY_EQUALS).SetButtonStyle(BS_DEFPUSHBUTTON, true);
  QDialog other(&m_dlg);
  other.open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::qWait(3 * FOCUS_MS);
  EXPECT_TRUE(other.isActiveWindow());
  EXPECT_EQ(m_dlg.focusWidget(), pKey);
  EXPECT_TRUE(pKey->isDefault());

  other.close();
  m_dlg.activateWindow();  // a window manager's part
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Field()->hasFocus(); }));
  EXPECT_FALSE(pKey->isDefault());
}

// Tapped keys, the first one included, end without a frame; the key that the keyboard reaches
// shows one for as long as it has the focus.
TEST_F(KeyColoursTest, NoKeyKeepsAFrame) {
  for (const int nId : {IDC_KEY_2, IDC_KEY_3, IDC_KEY_PLUS}) {
    Tap(nId);
    WaitForTheFlashToEnd();
  }
  for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
    EXPECT_FALSE(Key(key.nId)->isDefault()) << key.nId;
    EXPECT_FALSE(Framed(Key(key.nId))) << key.nId;
  }

  QTest::keyClick(Field(), Qt::Key_Tab);
  QWidget* pReached = QApplication::focusWidget();
  ASSERT_NE(pReached, Field());
  QCoreApplication::processEvents();
  EXPECT_TRUE(Framed(pReached));
  QTest::keyClick(pReached, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Framed(pReached));
  EXPECT_TRUE(Framed(QApplication::focusWidget()));
}

}  // namespace
