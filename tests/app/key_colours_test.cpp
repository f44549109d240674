// Key colours, the press flash and the focus timer.
#include <QDialog>

#include "tests/app/keypad_fixture.h"

namespace {

const QColor HIGHLIGHT(255, 255, 155);

struct KeyColour {
  int nId;
  int nFlag;
  QColor colour;
};

const KeyColour KEY_COLOURS[] = {
    {1020, 0, {170, 170, 255}},  {1011, 1, {125, 125, 255}},  {1012, 2, {130, 130, 255}},
    {1013, 3, {135, 135, 255}},  {1014, 4, {140, 140, 255}},  {1015, 5, {145, 145, 255}},
    {1016, 6, {150, 150, 255}},  {1017, 7, {155, 155, 255}},  {1018, 8, {160, 160, 255}},
    {1019, 9, {165, 165, 255}},  {1021, 10, {175, 175, 255}}, {1022, 11, {180, 189, 255}},
    {1023, 12, {140, 140, 88}},  {1024, 13, {160, 160, 88}},  {1025, 14, {180, 180, 88}},
    {1026, 15, {200, 200, 88}},  {1031, 16, {210, 163, 111}}, {1033, 17, {200, 153, 111}},
    {1034, 18, {220, 173, 111}}, {1032, 19, {230, 183, 111}}, {1035, 20, {180, 133, 111}},
    {1036, 21, {190, 143, 111}}, {1037, 22, {237, 190, 111}}, {1004, 23, {126, 108, 168}},
    {1005, 24, {134, 116, 168}}, {1008, 25, {149, 131, 168}}, {1006, -1, {245, 198, 111}},
};

class KeyColoursTest : public KeypadTest {
 protected:
  QColor Answer(QWidget* pWnd, int nCtlColor) {
    return m_dlg.OnCtlColor(nullptr, pWnd, nCtlColor).color();
  }
};

TEST_F(KeyColoursTest, EachKeyHasItsOwnColourAndFlaggedKeysTheHighlight) {
  for (const KeyColour& key : KEY_COLOURS) {
    SCOPED_TRACE(key.nId);
    EXPECT_EQ(Answer(Key(key.nId), CTLCOLOR_BTN), key.colour);
    if (key.nFlag < 0) continue;
    m_dlg.m_abPressed[key.nFlag] = 1;
    EXPECT_EQ(Answer(Key(key.nId), CTLCOLOR_BTN), HIGHLIGHT);
    m_dlg.m_abPressed[key.nFlag] = 0;
  }
}

TEST_F(KeyColoursTest, HelpKeyIsNeverHighlighted) {
  m_dlg.m_abPressed.fill(1);
  EXPECT_EQ(Answer(Key(IDC_KEY_HELP), CTLCOLOR_BTN), QColor(245, 198, 111));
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

TEST_F(KeyColoursTest, BrushesAreMadeOnceAndReused) {
  const QBrush* pFirst = &m_dlg.OnCtlColor(nullptr, Key(1011), CTLCOLOR_BTN);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(&m_dlg.OnCtlColor(nullptr, Key(1011), CTLCOLOR_BTN), pFirst);
  }
}

TEST_F(KeyColoursTest, RepaintOfATappedKeyFlashesUntilTheTimerClearsAllFlags) {
  m_dlg.m_abPressed.fill(0);
  Tap(1011);
  Tap(1012);
  EXPECT_EQ(m_dlg.m_abPressed[1], 1);
  EXPECT_EQ(m_dlg.m_abPressed[2], 1);
  // The keys' repaints answer the highlight and start the flash; its tick clears both.
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_dlg.m_abPressed[1] == 0; }));
  EXPECT_EQ(m_dlg.m_abPressed[2], 0);
  EXPECT_EQ(Answer(Key(1011), CTLCOLOR_BTN), QColor(125, 125, 255));
}

// The key's face is painted with the answered colour: pale yellow while the flash lasts,
// its own blue after it.
TEST_F(KeyColoursTest, TappedKeyIsPaintedInTheHighlightThenInItsOwnColour) {
  auto face = [&] {
    const QImage image = Key(1012)->grab().toImage();
    return image.pixelColor(4, image.height() / 2);
  };
  Tap(1012);
  const QColor flashing = face();
  EXPECT_GT(flashing.red(), flashing.blue() + 30) << flashing.name().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_dlg.m_abPressed[2] == 0; }));
  const QColor own = face();
  EXPECT_GT(own.blue(), own.red() + 30) << own.name().toStdString();
}

TEST_F(KeyColoursTest, FlagStaysSetUntilAColourRequestStartsTheFlash) {
  m_dlg.m_abPressed[5] = 1;
  QTest::qWait(3 * FLASH_MS);
  EXPECT_EQ(m_dlg.m_abPressed[5], 1);
  Answer(Key(1015), CTLCOLOR_BTN);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_dlg.m_abPressed[5] == 0; }));
}

TEST_F(KeyColoursTest, FocusTimerBringsTheFocusBackAndClearsTheKeysDefaultLook) {
  QPushButton* pKey = Key(IDC_KEY_EQUALS);
  QTest::mouseClick(ResultLine(), Qt::LeftButton);  // starts the focus timer
  pKey->setFocus();
  m_dlg.m_buttonEquals.SetButtonStyle(BS_DEFPUSHBUTTON, true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Field()->hasFocus(); }));
  EXPECT_FALSE(pKey->isDefault());
  // It keeps running until a character arrives.
  pKey->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Field()->hasFocus(); }));
}

TEST_F(KeyColoursTest, CharacterStopsTheFocusTimer) {
  QTest::mouseClick(ResultLine(), Qt::LeftButton);
  QTest::keyClick(Field(), Qt::Key_7);
  Key(1011)->setFocus();
  QTest::qWait(3 * FOCUS_MS);
  EXPECT_TRUE(Key(1011)->hasFocus());
}

TEST_F(KeyColoursTest, FocusTimerLeavesAnOpenDialogAlone) {
  QTest::mouseClick(ResultLine(), Qt::LeftButton);
  QDialog other(&m_dlg);
  other.open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::qWait(3 * FOCUS_MS);
  EXPECT_TRUE(other.isActiveWindow());
  EXPECT_FALSE(Field()->hasFocus());
}

}  // namespace
