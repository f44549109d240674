// The application object and the program's start.
//
// Offers:
//   - CWinApp: the single application object, with its start-up hook InitInstance and
//     its main window m_pMainWnd; GetMainWnd reads it (null without an application object)
//   - RunWinApp: start the toolkit (Fusion style), call InitInstance once, end when it
//     returns false; a display that is unset or does not answer gives one line on stderr
//     and exit code 1, never an abort
//   - LoadIcon: an icon of the program's resources by id (its 16 and 32 pixel images)
// Does not offer: a message loop of the application's own (InitInstance runs the main
// window), command-line parsing, or more than one application object at a time.
#pragma once

#include <QIcon>

class QWidget;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // False ends the program instead of running a message loop of its own.
  virtual bool InitInstance();

  // The owner of dialogs and message boxes that are given none.
  QWidget* m_pMainWnd = nullptr;
};

QWidget* GetMainWnd();

int RunWinApp(int argc, char** argv);

QIcon LoadIcon(int nId);
