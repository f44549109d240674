// A program that starts as Tallo does, without Tallo's window: the start-up tests run it.
#include <cstdio>

#include "platform/win_app.h"

namespace {

class CProbeApp : public CWinApp {
 public:
  bool InitInstance() override {
    std::puts("started");
    return false;
  }
};

CProbeApp g_theApp;

}  // namespace

int main(int argc, char** argv) { return RunWinApp(argc, argv); }
