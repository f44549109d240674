// Tallo, a small desktop calculator.
#include "app/keypad_app.h"

namespace {
CKeypadApp g_theApp;  // the single application object, alive before the toolkit starts
}

int main(int argc, char** argv) { return RunWinApp(argc, argv); }
