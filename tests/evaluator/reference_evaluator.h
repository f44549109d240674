// An evaluator written apart from the engine, by recursive descent on exact
// rationals: conventional precedence, same-level operators from left to right, each
// operation's result rounded half away from zero to 12 decimals, the engine's result texts.
#pragma once

#include <string>
#include <string_view>

// The result line for an expression without symbols: a number with at most 10
// decimals, "Error" or "Overflow".
std::string ReferenceEvaluate(std::u16string_view expression);
