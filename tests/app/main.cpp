// The GUI tests run on the offscreen platform, also when listed at build time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Every test's window starts as at a first run, where no earlier one left its place.
class CForgetPlacement : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tallo"),
                       QStringLiteral("tallo"));
    settings.clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A window that a test starts keeps its history and its settings here unless the test
  // says where, never in the user's home.
  const QTemporaryDir stateDir;
  qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir.path()));
  const QTemporaryDir configDir;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CForgetPlacement);
  return RUN_ALL_TESTS();
}
