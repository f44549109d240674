// Tallo, a small desktop calculator.
#include <QGuiApplication>

#include "app/keypad_app.h"

namespace {
CKeypadApp g_theApp;  // the single application object, alive before the toolkit starts
}

int main(int argc, char** argv) {
  // Message boxes take this as their caption, and the desktop finds the icon by the file name.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Tallo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tallo"));
  return RunWinApp(argc, argv);
}
