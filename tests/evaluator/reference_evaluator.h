// An evaluator written apart from the engine, by recursive descent on exact
// rationals: conventional precedence, same-level operators from left to right, each
// operation's and function's result rounded half away from zero to 12 decimals, the
// engine's result texts. Functions are exact where their value is rational, and
// otherwise taken from MPFR at a fixed precision far beyond what 12 decimals need.
#pragma once

#include <string>
#include <string_view>

// The result line for an expression without symbols: a number with at most 10
// decimals, "Error" or "Overflow"; angles in degrees unless bRadians.
std::string ReferenceEvaluate(std::u16string_view expression, bool bRadians = false);
