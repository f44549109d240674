// Calls and the postfix operators as an expression writes them: a built-in function's
// name right before the '(' of its argument, and '!' or '%' right after an operand.
// Shared by the grammar, the text rules, the checks and the reasons.
#pragma once

#include <string_view>
#include <type_traits>

#include "evaluator/functions.h"
#include "evaluator/letter.h"

// The square root sign, another way to write the name sqrt.
inline constexpr char16_t ROOT_SIGN = u'\u221A';

inline bool IsPostfix(char16_t unit) { return unit == u'!' || unit == u'%'; }

// Whether a name starts or goes on with this unit: a letter, or the root sign, which is
// a name of its own. Plain 8-bit text holds only ASCII letters.
template <typename Unit>
inline bool IsNameUnit(Unit unit) {
  if constexpr (std::is_same_v<Unit, char>) {
    return static_cast<unsigned>((static_cast<unsigned char>(unit) | 0x20) - 'a') < 26u;
  } else {
    return unit == ROOT_SIGN || IsLetter(unit);
  }
}

// The end of the name that starts at p, a name unit: a run of letters, or one root sign.
template <typename Unit>
inline const Unit* ScanName(const Unit* p, const Unit* end) {
  if (static_cast<char16_t>(*p) == ROOT_SIGN) return p + 1;
  while (p < end && static_cast<char16_t>(*p) != ROOT_SIGN && IsNameUnit(*p)) ++p;
  return p;
}

// The function a name calls: a built-in function's name, or the root sign for sqrt.
// False when the name is none of them.
bool FindCallName(std::u16string_view name, EFunction& function);
// The same for a name in plain 8-bit text.
bool FindCallName(std::string_view name, EFunction& function);
