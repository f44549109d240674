// The application object: runs the calculator window and ends the program when it closes.
#pragma once

#include "platform/win_app.h"

class CKeypadApp : public CWinApp {
 public:
  ~CKeypadApp() override;
  bool InitInstance() override;
};
