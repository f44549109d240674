// The window's size and place across restarts, kept in $XDG_CONFIG_HOME/tallo/tallo.ini,
// and brought back whole onto a screen that got smaller.
#include <gtest/gtest.h>

#include <memory>

#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/program_files.h"
#include "platform/win_app.h"
#include "tests/support/modal_script.h"

namespace {

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
  }
  CKeypadDlg& Start() {
    m_pDlg = std::make_unique<CKeypadDlg>();
    m_app.m_pMainWnd = m_pDlg.get();
    m_pDlg->Create();
    m_pDlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pDlg.get()));
    return *m_pDlg;
  }
  static QString SettingsFile() {
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/tallo/tallo.ini");
  }
  static QRect Free() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  QTemporaryDir m_dir;
  CScopedProgramFile m_programFile{PathOf(m_dir.filePath(QStringLiteral("tallo")))};
  CModalScript m_script;
  CWinApp m_app;
  std::unique_ptr<CKeypadDlg> m_pDlg;
};

TEST_F(PlacementTest, SizeAndPlaceAreKeptAcrossRestarts) {
  CKeypadDlg& first = Start();
  const QSize sizeDesigned = first.size();
  const QSize sizeKept = sizeDesigned + QSize(sizeDesigned.width() / 4, sizeDesigned.height() / 5);
  const QPoint ptKept = Free().topLeft() + QPoint(23, 17);
  first.resize(sizeKept);
  first.move(ptKept);
  first.close();
  ASSERT_TRUE(QFile::exists(SettingsFile()));
  EXPECT_EQ(QSettings(SettingsFile(), QSettings::IniFormat).value("window/size").toSize(),
            sizeKept);

  CKeypadDlg& second = Start();
  EXPECT_EQ(second.size(), sizeKept);
  EXPECT_EQ(second.pos(), ptKept);
}

// Kept on a larger screen, or on one that is gone: the window comes back whole on the
// screen there is, no smaller than its design.
TEST_F(PlacementTest, ASmallerScreenGetsTheWindowWhole) {
  {
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue("window/position", Free().bottomRight() + QPoint(400, 300));
    settings.setValue("window/size", Free().size() * 2);
  }
  CKeypadDlg& dlg = Start();
  EXPECT_TRUE(Free().contains(QRect(dlg.pos(), dlg.size())))
      << dlg.x() << "," << dlg.y() << " " << dlg.width() << "x" << dlg.height();
  EXPECT_GE(dlg.width(), dlg.minimumWidth());
  EXPECT_GE(dlg.height(), dlg.minimumHeight());
}

}  // namespace
