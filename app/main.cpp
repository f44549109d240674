// Tallo, a small desktop calculator.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <QGuiApplication>

#include "app/keypad_app.h"
#include "files/text_file.h"

namespace {

CKeypadApp g_theApp;  // the single application object, alive before the toolkit starts

// Writes text to standard output; returns the exit status: 1, told on standard error, when it
// could not be written whole (a full disk, a closed pipe).
int Answer(const char* pszText) {
  if (std::fputs(pszText, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "tallo: write error: %s\n", std::strerror(errno));
  return 1;
}

// Answered on the terminal before the toolkit starts, so they need no display. Qt's own
// options take one dash (-platform, -display); any other word with two is a mistake, told
// rather than passed on to Qt, which would ignore it. Returns the exit status, or -1 to run.
int AnswerOnTheTerminal(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      const std::string strUsage =
          std::string("Usage: ") + argv[0] +
          " [Qt options]\n"
          "Tallo, a small desktop calculator: type or tap an expression, then \"=\".\n"
          "  -h, --help     show this help and exit\n"
          "  --version      show the version and exit\n";
      return Answer(strUsage.c_str());
    }
    if (std::strcmp(argv[i], "--version") == 0) return Answer("tallo " TALLO_VERSION "\n");
    if (std::strncmp(argv[i], "--", 2) == 0) {
      std::fprintf(stderr, "unknown option %s; see tallo --help\n", argv[i]);
      return 2;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int nStatus = AnswerOnTheTerminal(argc, argv); nStatus >= 0) return nStatus;
  LetOversizedWritesFail();  // a save beyond ulimit -f then fails with its reason
  // Message boxes take this as their caption. The desktop ties the window to its entry
  // (io.github.tallo.Tallo.desktop), and so to its icon, by the entry's name on Wayland
  // and by the window class, the application name, on X11: StartupWMClass=tallo, whatever
  // name the program was started under.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Tallo"));
  QGuiApplication::setApplicationName(QStringLiteral("tallo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tallo.Tallo"));
  return RunWinApp(argc, argv);
}
