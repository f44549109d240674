// The fast way: a white-space-free text evaluated in one pass over it by the
// grammar's reader, on counts of units, with each operation's result rounded to 12
// decimals as the text rules keep it. It takes the well-formed texts nested at most
// MAX_NESTING deep whose numbers have at most 12 decimals, and gives for them what the
// text rules give; it declines the rest, which the driver then checks and answers.
#pragma once

#include <string_view>

#include "evaluator/angle_mode.h"
#include "evaluator/decimal.h"

enum class EDirectOutcome { NotTaken, Number, Overflow };

// For Number, units is the result before its final formatting; eMode is the unit of
// angles. The 8-bit form reads plain ASCII text, and declines a number with more
// digits than the units hold.
EDirectOutcome EvaluateDirectly(std::u16string_view text, EAngleMode eMode, int128& units);
EDirectOutcome EvaluateDirectly(std::string_view text, EAngleMode eMode, int128& units);
