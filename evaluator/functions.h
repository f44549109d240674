// The built-in functions and the factorial. Each result is the exact value at the
// exact argument, rounded half away from zero to 12 decimals like every operation's
// result; results beyond the range are Overflow, and an argument out of a function's
// domain gives an invalid outcome that names its reason.
#pragma once

#include <cstdint>
#include <string_view>

#include "evaluator/angle_mode.h"
#include "evaluator/decimal.h"

enum class EFunction : std::uint8_t {
  Sqrt,
  Cbrt,
  Abs,
  Round,  // half away from zero to a whole number
  Floor,
  Ceil,
  Ln,
  Log,  // base 10
  Exp,
  Sin,
  Cos,
  Tan,
  Asin,
  Acos,
  Atan,
};

enum class EFunctionOutcome : std::uint8_t {
  Value,
  Overflow,
  // Invalid: the argument lies outside the domain.
  SqrtOfNegative,
  LnOfNonPositive,
  LogOfNonPositive,
  AsinBeyondOne,
  AcosBeyondOne,
  TanAtPole,
  FactorialOfNegative,
  FactorialOfFraction,
};

inline bool IsInvalid(EFunctionOutcome outcome) { return outcome > EFunctionOutcome::Overflow; }

// Why an invalid outcome is invalid, as the "why" line says it: "sqrt of a negative
// number". Empty for Value and Overflow.
std::string_view InvalidReason(EFunctionOutcome outcome);

// The name a user types for the function: "sqrt".
std::u16string_view FunctionName(EFunction function);
// The function whose name is exactly name; false when there is none.
bool FindFunction(std::u16string_view name, EFunction& function);

// function(argument), as the header says, in result when the outcome is Value.
EFunctionOutcome ApplyFunction(EFunction function, const CDecimal& argument, EAngleMode mode,
                               CDecimal& result);

// n! for a whole n >= 0, in result when the outcome is Value.
EFunctionOutcome Factorial(const CDecimal& n, CDecimal& result);
