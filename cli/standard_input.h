// Answering standard input: line by line, or in chunks side by side.
#pragma once

#include <span>

#include "cli/output.h"
#include "evaluator/angle_mode.h"
#include "evaluator/decimal_mark.h"
#include "evaluator/symbol_text.h"

// Reads standard input to its end and answers every line. True when some line was
// not valid UTF-8; nReadError receives the reason a read failed, or 0. Output that
// cannot be written ends the reading, as it does for cat: endless input would
// otherwise be answered into nothing forever.
bool AnswerStandardInput(std::span<const SymbolText> symbols, bool bTrace, EAngleMode eAngleMode,
                         EDecimalMark eDecimalMark, COutput& output, int& nReadError);
