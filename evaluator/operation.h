// The order of the operator passes, the operators' priorities and their arithmetic:
// shared by the text rules and the direct evaluator.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "evaluator/evaluator.h"
#include "evaluator/number_text.h"

// One pass per operator, in this order, in every round of a cycle.
inline constexpr char16_t PASS_ORDER[] = {u'^', u'*', u'/', u'+', u'-'};

// ^ before * and /, these before + and -; 0 for any other unit.
inline int Priority(char16_t unit) {
  static constexpr auto PRIORITIES = [] {
    std::array<std::uint8_t, 128> table{};
    table[u'^'] = 3;
    table[u'*'] = table[u'/'] = 2;
    table[u'+'] = table[u'-'] = 1;
    return table;
  }();
  return unit < PRIORITIES.size() ? PRIORITIES[unit] : 0;
}

inline bool IsNumberUnit(char16_t unit) { return (unit >= u'0' && unit <= u'9') || unit == u'.'; }

// Applies op to the operands. False when the right operand of '/' is zero or when an
// operand or the result lies outside [-VALUE_LIMIT, VALUE_LIMIT]; a result that is
// not a number fails that test too. The result is exact for the double operation;
// the text keeps it with 12 decimals (RoundResult).
inline bool Operate(char16_t op, double left, double right, double& result) {
  switch (op) {
    case u'^':
      result = std::pow(left, right);
      break;
    case u'*':
      result = left * right;
      break;
    case u'/':
      if (right == 0.0) return false;
      result = left / right;
      break;
    case u'+':
      result = left + right;
      break;
    default:
      result = left - right;
      break;
  }
  auto inRange = [](double value) { return value >= -VALUE_LIMIT && value <= VALUE_LIMIT; };
  return inRange(left) && inRange(right) && inRange(result);
}

// The decimals a result keeps in the working text.
inline constexpr int RESULT_DECIMALS = 12;

// The value a result has once written into the text with its 12 decimals and read back.
inline double RoundResult(double result) {
  // An integer below 2^53 reads back as itself, and many results are such integers.
  if (std::fabs(result) < 0x1p53 &&
      result == static_cast<double>(static_cast<std::int64_t>(result)))
    return result;
  return ReadBackFixed(result, RESULT_DECIMALS);
}
