// The application object, the program's start, and the program's own resources.
#include "platform/win_app.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>

namespace {

CWinApp* g_pApp = nullptr;

// Qt aborts with a backtrace when it cannot reach a display; say it in one line instead.
bool HasDisplay() {
  const char* pszPlatform = std::getenv("QT_QPA_PLATFORM");
  const bool bNeedsDisplay = !pszPlatform || !*pszPlatform ||
                             std::strncmp(pszPlatform, "xcb", 3) == 0 ||
                             std::strncmp(pszPlatform, "wayland", 7) == 0;
  auto isSet = [](const char* pszName) {
    const char* pszValue = std::getenv(pszName);
    return pszValue && *pszValue;
  };
  return !bNeedsDisplay || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace

CWinApp::CWinApp() { g_pApp = this; }

CWinApp::~CWinApp() { g_pApp = nullptr; }

int RunWinApp(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "%s: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "run it under a virtual one: xvfb-run %s\n",
                 argv[0], argv[0]);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  if (!g_pApp || !g_pApp->InitInstance()) return 0;
  return QApplication::exec();
}

QString GetModuleFileName() { return QCoreApplication::applicationFilePath(); }

QIcon LoadIcon(int nId) {
  QIcon icon;
  for (const int nSize : {16, 32}) {
    icon.addFile(QStringLiteral(":/icon/%1/%2.png").arg(nId).arg(nSize), QSize(nSize, nSize));
  }
  return icon;
}
