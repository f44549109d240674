// Which function a name calls, and what a name the engine knows stands for.
#include "evaluator/calls.h"

#include "evaluator/ans.h"
#include "evaluator/built_in_names.h"

bool FindCallName(std::u16string_view name, EFunction& function) {
  // The one place where the root sign reads as sqrt, typed, pasted or from a file.
  if (name.size() == 1 && name[0] == ROOT_SIGN) {
    function = EFunction::Sqrt;
    return true;
  }
  return FindFunction(name, function);
}

bool FindCallName(std::string_view name, EFunction& function) {
  // No function's name is longer.
  char16_t units[8];
  if (name.size() > std::size(units)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) units[i] = static_cast<unsigned char>(name[i]);
  return FindFunction(std::u16string_view(units, name.size()), function);
}

EBuiltInName BuiltInNameKind(std::u16string_view name) {
  EFunction function;
  if (FindFunction(name, function)) return EBuiltInName::Function;
  if (name == ANS_NAME) return EBuiltInName::Ans;
  for (const SymbolText& builtIn : BUILT_IN_NAMES) {
    if (name == builtIn.strName) return EBuiltInName::Constant;
  }
  return EBuiltInName::None;
}
