// The order of the operator passes, the operators' priorities and their exact
// arithmetic: shared by the text rules and the direct evaluator.
#pragma once

#include <array>
#include <cstdint>

#include "evaluator/decimal.h"

// One pass per operator, in this order, in every round of a cycle.
inline constexpr char16_t PASS_ORDER[] = {u'^', u'*', u'/', u'+', u'-'};

// ^ before * and /, these before + and -; 0 for any other unit.
inline constexpr int MAX_PRIORITY = 3;
inline int Priority(char16_t unit) {
  static constexpr auto PRIORITIES = [] {
    std::array<std::uint8_t, 128> table{};
    table[u'^'] = MAX_PRIORITY;
    table[u'*'] = table[u'/'] = 2;
    table[u'+'] = table[u'-'] = 1;
    return table;
  }();
  return unit < PRIORITIES.size() ? PRIORITIES[unit] : 0;
}

inline bool IsNumberUnit(char16_t unit) { return (unit >= u'0' && unit <= u'9') || unit == u'.'; }

// Applies op to the operands, each within the range: the exact result rounded half
// away from zero to 12 decimals. False (an overflow) when the right operand of '/'
// is zero, when the result lies outside the range, for 0 to a negative power and for
// a negative base with an exponent that is not whole.
bool Operate(char16_t op, const CDecimal& left, const CDecimal& right, CDecimal& result);
// The same on counts of units: operands of at most 12 decimals, the common case.
bool MultiplyUnits(int128 left, int128 right, int128& result);
bool DivideUnits(int128 left, int128 right, int128& result);
bool PowerOfUnits(int128 base, int128 exponent, int128& result);
inline bool OperateOnUnits(char16_t op, int128 left, int128 right, int128& result) {
  switch (op) {
    case u'^':
      return PowerOfUnits(left, right, result);
    case u'*':
      return MultiplyUnits(left, right, result);
    case u'/':
      return right != 0 && DivideUnits(left, right, result);
    default: {
      // Both within 10^30 units: the sum cannot overflow 128 bits. Which of the two it
      // is takes no branch: it would be mispredicted as often as not.
      const int128 minus = -static_cast<int128>(op == u'-');
      const int128 units = left + ((right ^ minus) - minus);
      if (!InRange(units < 0 ? -static_cast<uint128>(units) : static_cast<uint128>(units)))
        return false;
      result = units;
      return true;
    }
  }
}

// base ^ exponent, as Operate gives it; a power whose exponent is not whole is
// correctly rounded from enough guard digits.
bool Power(const CDecimal& base, const CDecimal& exponent, CDecimal& result);
