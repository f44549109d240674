// The steps that bind tightest, one pass of them from left to right: a call whose
// argument is one number, and '!' or '%' after one number.
//
// A call's argument is ready when it is one signed or unsigned number: sqrt(9),
// sin(-30). The operand of '!' or '%' is a number run or a group holding one number
// that is not a call's argument; a sign before a run stays outside, as before ^
// (-3! is -6). A '%' that ends a whole term after a '+' or '-', a+b% or a-b%, waits
// until the sum before it at its level is one number a, which then takes it: a*(1+b/100)
// or a*(1-b/100). Every other '%' is read as b/100.
#include <string>

#include "evaluator/calls.h"
#include "evaluator/decimal.h"
#include "evaluator/functions.h"
#include "evaluator/operation.h"
#include "evaluator/percent.h"
#include "evaluator/rewriting.h"

namespace {

// A number run or a group holding one number: where it starts, a group's '(' included,
// and the number's text, its sign included.
struct SNumberOperand {
  int nFirst;
  std::u16string_view number;
  bool bGroup;
};

// The operand that ends just before end. False when none stands there yet.
bool OperandBefore(std::u16string_view text, int end, SNumberOperand& operand) {
  if (end <= 0) return false;
  operand.bGroup = text[end - 1] == u')';
  const int last = end - (operand.bGroup ? 2 : 1);
  int p = last;
  while (p >= 0 && IsNumberUnit(text[p])) --p;
  if (p == last) return false;
  if (!operand.bGroup) {
    operand.nFirst = p + 1;
    operand.number = text.substr(p + 1, end - p - 1);
    return true;
  }
  if (p >= 0 && text[p] == u'-') --p;
  if (p < 0 || text[p] != u'(' || (p > 0 && IsNameUnit(text[p - 1]))) return false;
  operand.nFirst = p;
  operand.number = text.substr(p + 1, last - p);
  return true;
}

// One past the ')' of the argument whose '(' is at open, when it holds one number; else -1.
int ArgumentEnd(std::u16string_view text, int open) {
  const int n = static_cast<int>(text.size());
  int q = open + 1;
  if (q < n && text[q] == u'-') ++q;
  const int digits = q;
  while (q < n && IsNumberUnit(text[q])) ++q;
  return q > digits && q < n && text[q] == u')' ? q + 1 : -1;
}

// Whether the operand [s, e) of a '%' is a whole term after a '+' or '-' (not a sign).
bool EndsTermOfSum(std::u16string_view text, int s, int e) {
  const bool bAfterSum =
      s > 1 && (text[s - 1] == u'+' || (text[s - 1] == u'-' && text[s - 2] != u'('));
  return bAfterSum && (e == static_cast<int>(text.size()) || text[e] == u')' || text[e] == u'+' ||
                       text[e] == u'-');
}

// A number's text as a user writes it: no zeros at the end of its decimals.
std::string Short(std::u16string_view number, bool bNegative) {
  std::string text = bNegative ? "-" : "";
  for (const char16_t unit : number) text += static_cast<char>(unit);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

bool CEvaluator::Computed(EFunctionOutcome outcome, std::string_view what, int nAt,
                          std::u16string_view text) {
  if (outcome == EFunctionOutcome::Value) return true;
  m_bOverflow = true;
  if (IsInvalid(outcome)) {
    m_invalid = {std::string(InvalidReason(outcome)) + " at " + std::to_string(nAt + 1),
                 static_cast<std::size_t>(nAt)};
    m_strInvalidText = text;
    Trace("why: " + m_invalid.strReason, text);
  } else {
    Trace("overflow at " + std::string(what), text);
  }
  return false;
}

bool CEvaluator::ReducePostfix(std::u16string& text) {
  bool bReduced = false;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const char16_t unit = text[i];
    int s, e;
    CDecimal result;
    std::string step;
    if (unit == u'(' && i > 0 && IsNameUnit(text[i - 1])) {
      e = ArgumentEnd(text, i);
      if (e < 0) continue;
      s = i - 1;
      if (text[s] != ROOT_SIGN)
        while (s > 0 && IsLetter(text[s - 1])) --s;
      EFunction function;
      CDecimal argument;
      if (!FindCallName(std::u16string_view(text).substr(s, i - s), function)) continue;
      std::string strName;
      for (const char16_t c : FunctionName(function)) strName += static_cast<char>(c);
      const std::u16string_view number = std::u16string_view(text).substr(i + 1, e - i - 2);
      const EFunctionOutcome outcome = ReadNumber(number, argument)
                                           ? ApplyFunction(function, argument, m_eAngleMode, result)
                                           : EFunctionOutcome::Overflow;
      if (!Computed(outcome, strName, s, text)) return bReduced;
      step = strName + " reduced";
    } else if (IsPostfix(unit)) {
      SNumberOperand operand;
      if (!OperandBefore(text, i, operand)) continue;
      s = operand.nFirst;
      e = i + 1;
      CDecimal b;
      const bool bRead = ReadNumber(operand.number, b);
      if (unit == u'!') {
        if (!Computed(bRead ? Factorial(b, result) : EFunctionOutcome::Overflow, "!", i, text))
          return bReduced;
        step = "! reduced";
      } else if (EndsTermOfSum(text, s, e)) {
        SNumberOperand sum;
        if (!OperandBefore(text, s - 1, sum)) continue;
        int nFirst = sum.nFirst;
        const bool bSign = !sum.bGroup && nFirst > 0 && text[nFirst - 1] == u'-' &&
                           (nFirst == 1 || text[nFirst - 2] == u'(');
        if (bSign) --nFirst;
        // Only the whole sum before the term, one number at the start of its level.
        if (nFirst > 0 && text[nFirst - 1] != u'(') continue;
        CDecimal a;
        const bool bDone = bRead && ReadNumber(sum.number, a) &&
                           PercentOfSum(text[s - 1], bSign ? a.Negated() : a, b, result);
        if (!Computed(bDone ? EFunctionOutcome::Value : EFunctionOutcome::Overflow, "%", i, text))
          return bReduced;
        step = "% of " + Short(sum.number, bSign) + " read";
        s = nFirst;
      } else {
        if (!Computed(
                bRead && Percent(b, result) ? EFunctionOutcome::Value : EFunctionOutcome::Overflow,
                "%", i, text))
          return bReduced;
        step = "% read";
      }
    } else {
      continue;
    }
    i = s + ReplaceByResult(text, s, e, result) - 1;
    bReduced = true;
    if (m_fnTrace) Trace(step, text);
  }
  return bReduced;
}
