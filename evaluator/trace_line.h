// One step of a trace as a line of text, the same for tallo-eval's --trace and the
// window's Steps: what happened, ": ", then the working text after it.
#pragma once

#include <string>
#include <string_view>

// Appends the line for a step reported by TraceExpression to out, as UTF-8 and
// without a line end. Tab, CR and LF in the text are written as \t, \r and \n, so
// that a step stays one line; an unpaired surrogate becomes U+FFFD.
void AppendTraceLine(std::string_view step, std::u16string_view text, std::string& out);
