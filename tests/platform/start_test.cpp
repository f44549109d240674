// The program's start: a display that is missing or does not answer is one line and exit
// code 1, never an abort; with a display the application object is started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace {

struct StartCase {
  const char* pszName;
  QStringList aEnvironment;  // NAME=value; DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM unset
  int nExitCode;
  const char* pszOut;
  const char* pszError;  // a part of the one line on stderr, or "" for no line
  friend void PrintTo(const StartCase& c, std::ostream* pStream) { *pStream << c.pszName; }
};

class StartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTest, ReportsAMissingDisplayInOneLine) {
  const StartCase& c = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(pszName));
  }
  for (const QString& strSetting : c.aEnvironment) {
    environment.insert(strSetting.section(u'=', 0, 0), strSetting.section(u'=', 1));
  }
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/start_probe"), {});
  ASSERT_TRUE(probe.waitForFinished(20000));
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(probe.exitCode(), c.nExitCode);
  EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), QString::fromUtf8(c.pszOut));
  const QStringList aLines =
      QString::fromUtf8(probe.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
  if (*c.pszError) {
    ASSERT_EQ(aLines.size(), 1) << aLines.join(u'\n').toStdString();
    EXPECT_TRUE(aLines[0].contains(QString::fromUtf8(c.pszError))) << aLines[0].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, StartTest,
    ::testing::Values(
        StartCase{"Unset", {}, 1, "", "no display"},
        StartCase{"NotAnswering", {"DISPLAY=:9999"}, 1, "", "does not answer"},
        StartCase{"NamedX", {"DISPLAY=:9999", "QT_QPA_PLATFORM=xcb"}, 1, "", "does not answer"},
        StartCase{"Offscreen", {"QT_QPA_PLATFORM=offscreen"}, 0, "started\n", ""}),
    [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
