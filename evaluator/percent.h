// The percent operator. b% is b/100, except after a whole term of a sum: there a+b%
// is a*(1+b/100) and a-b% is a*(1-b/100), where a is the sum so far at that level
// (100+10% is 110, and 100+10%+10% is 121). Each is one operation: its exact value
// rounded half away from zero to 12 decimals, range-tested like every result.
#pragma once

#include "evaluator/decimal.h"

// b% alone: b/100. False beyond the range.
bool Percent(const CDecimal& b, CDecimal& result);
// a+b% (op '+') or a-b% (op '-'). False beyond the range.
bool PercentOfSum(char16_t op, const CDecimal& a, const CDecimal& b, CDecimal& result);
