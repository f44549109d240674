// The application object, the program's start, and the program's own resources.
#include "platform/win_app.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>

namespace {

CWinApp* g_pApp = nullptr;

bool IsSet(const char* pszName) {
  const char* pszValue = std::getenv(pszName);
  return pszValue && *pszValue;
}

// Qt aborts with several lines when it cannot reach the X server. The same connection
// is tried here first, through the libxcb that Qt's own X plugin loads; the library is
// opened at run time so that building needs no X headers.
bool XServerAnswers() {
  void* pLib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (!pLib) return true;  // no X library: let Qt say what it can do
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto pfnConnect = reinterpret_cast<Connect>(dlsym(pLib, "xcb_connect"));
  auto pfnHasError = reinterpret_cast<HasError>(dlsym(pLib, "xcb_connection_has_error"));
  auto pfnDisconnect = reinterpret_cast<Disconnect>(dlsym(pLib, "xcb_disconnect"));
  bool bAnswers = true;
  if (pfnConnect && pfnHasError && pfnDisconnect) {
    void* pConnection = pfnConnect(nullptr, nullptr);
    bAnswers = pfnHasError(pConnection) == 0;
    pfnDisconnect(pConnection);
  }
  dlclose(pLib);
  return bAnswers;
}

// Empty when the window can be shown, else why not. Only X is checked: another platform
// named by QT_QPA_PLATFORM, or a Wayland session, reports its own problems.
const char* DisplayProblem() {
  const char* pszPlatform = std::getenv("QT_QPA_PLATFORM");
  if (pszPlatform && *pszPlatform) {
    if (std::strncmp(pszPlatform, "xcb", 3) != 0) return "";
  } else if (IsSet("WAYLAND_DISPLAY")) {
    return "";
  }
  if (!IsSet("DISPLAY")) return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
  if (!XServerAnswers()) return "the display named by DISPLAY does not answer";
  return "";
}

}  // namespace

CWinApp::CWinApp() { g_pApp = this; }

CWinApp::~CWinApp() {
  if (g_pApp == this) g_pApp = nullptr;
}

bool CWinApp::InitInstance() { return false; }

QWidget* GetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

int RunWinApp(int argc, char** argv) {
  if (const char* pszProblem = DisplayProblem(); *pszProblem) {
    std::fprintf(stderr, "%s: %s; run it under a virtual one: xvfb-run %s\n", argv[0], pszProblem,
                 argv[0]);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  if (!g_pApp || !g_pApp->InitInstance()) return 0;
  return QApplication::exec();
}

QIcon LoadIcon(int nId) {
  QIcon icon;
  for (const int nSize : {16, 32}) {
    icon.addFile(QStringLiteral(":/icon/%1/%2.png").arg(nId).arg(nSize), QSize(nSize, nSize));
  }
  return icon;
}
