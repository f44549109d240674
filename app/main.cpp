// Tallo, a small desktop calculator.
#include <cstdio>
#include <cstring>

#include <QGuiApplication>

#include "app/keypad_app.h"
#include "files/text_file.h"

namespace {

CKeypadApp g_theApp;  // the single application object, alive before the toolkit starts

// Answered on the terminal before the toolkit starts, so they need no display. Qt's own
// options take one dash (-platform, -display); any other word with two is a mistake, told
// rather than passed on to Qt, which would ignore it. Returns the exit status, or -1 to run.
int AnswerOnTheTerminal(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf(
          "Usage: %s [Qt options]\n"
          "Tallo, a small desktop calculator: type or tap an expression, then \"=\".\n"
          "  -h, --help     show this help and exit\n"
          "  --version      show the version and exit\n",
          argv[0]);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tallo %s\n", TALLO_VERSION);
      return 0;
    }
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
