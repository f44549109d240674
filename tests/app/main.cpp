// The GUI tests run on the offscreen platform, also when listed at build time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A window that a test starts keeps its history here unless the test says where, never
  // in the user's home.
  const QTemporaryDir stateDir;
  qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir.path()));
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
