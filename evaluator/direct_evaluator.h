// The fast way: a white-space-free text evaluated in one pass over it, by
// precedence climbing, with each operation's result rounded to 12 decimals as the
// text rules keep it. It takes exactly the well-formed texts nested at most
// MAX_CYCLES deep, and gives for them what the text rules give; it declines the
// rest, which the driver then checks and answers.
#pragma once

#include <string_view>

enum class EDirectOutcome { NotTaken, Number, Overflow };

// For Number, value is the result before its final formatting.
EDirectOutcome EvaluateDirectly(std::u16string_view text, double& value);
