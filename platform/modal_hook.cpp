// The hook set now, if any.
#include "platform/modal_hook.h"

namespace {

IModalHook* g_pHook = nullptr;

}  // namespace

IModalHook* SetModalHook(IModalHook* pHook) {
  IModalHook* pPrevious = g_pHook;
  g_pHook = pHook;
  return pPrevious;
}

IModalHook* ModalHook() { return g_pHook; }
