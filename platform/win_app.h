// The application object and the program's start.
//
// Offers:
//   - CWinApp: the single application object, with its start-up hook InitInstance and
//     its main window
//   - RunWinApp: start the toolkit (Fusion style), call InitInstance once, end when it
//     returns false; without a display, one line on stderr and a non-zero exit
//   - GetModuleFileName: the full path of the running program file
//   - LoadIcon: an icon of the program's resources by id (its 16 and 32 pixel images)
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // False ends the program instead of running a message loop of its own.
  virtual bool InitInstance() = 0;

  QWidget* m_pMainWnd = nullptr;
};

int RunWinApp(int argc, char** argv);

QString GetModuleFileName();

QIcon LoadIcon(int nId);
