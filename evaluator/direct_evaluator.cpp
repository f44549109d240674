// The grammar's reader with the arithmetic on units as its semantics.
#include "evaluator/direct_evaluator.h"

#include "evaluator/functions.h"
#include "evaluator/grammar.h"
#include "evaluator/operation.h"
#include "evaluator/percent.h"
#include "evaluator/rewriting.h"

namespace {

// An overflow is remembered and the value goes on as 0, so that the rest of the
// text is still read: a text that is no expression is "Error", not "Overflow". A
// number with more decimals than the units hold is left to the text rules. An
// argument out of a function's domain is an overflow too, as a division by zero is.
struct SArithmetic {
  using Value = int128;
  EAngleMode eMode;
  bool bOverflow = false;
  bool bManyDigits = false;

  template <typename Unit>
  void Number(const Unit* first, const TNumberSpan<Unit>& span, Value& value) {
    value = 0;
    switch (ReadUnits(first, span, value)) {
      case EUnitsRead::Done:
        break;
      case EUnitsRead::ManyDigits:
        bManyDigits = true;
        value = 0;
        break;
      case EUnitsRead::BeyondRange:
        Overflow(value);
        break;
    }
  }
  void Negate(Value& value) { value = -value; }
  void Apply(char16_t op, Value& left, const Value& right) {
    if (bOverflow || bManyDigits) return;
    if (!OperateOnUnits(op, left, right, left)) Overflow(left);
  }
  void Call(EFunction function, Value& value) {
    if (bOverflow || bManyDigits) return;
    CDecimal result;
    End(ApplyFunction(function, CDecimal::FromUnits(value), eMode, result) ==
            EFunctionOutcome::Value,
        result, value);
  }
  void Factorial(Value& value) {
    if (bOverflow || bManyDigits) return;
    CDecimal result;
    End(::Factorial(CDecimal::FromUnits(value), result) == EFunctionOutcome::Value, result, value);
  }
  void Percent(Value& value) {
    if (bOverflow || bManyDigits) return;
    CDecimal result;
    End(::Percent(CDecimal::FromUnits(value), result), result, value);
  }
  void PercentOfSum(char16_t op, Value& left, const Value& right) {
    if (bOverflow || bManyDigits) return;
    CDecimal result;
    End(::PercentOfSum(op, CDecimal::FromUnits(left), CDecimal::FromUnits(right), result), result,
        left);
  }
  // The value of an operation on the general form, whose results are always units.
  void End(bool bDone, const CDecimal& result, Value& value) {
    if (bDone)
      value = result.Units();
    else
      Overflow(value);
  }
  void Overflow(Value& value) {
    bOverflow = true;
    value = 0;
  }
};

template <typename Unit>
EDirectOutcome Evaluate(std::basic_string_view<Unit> text, EAngleMode eMode, int128& units) {
  SArithmetic arithmetic{eMode};
  if (CExpressionReader<SArithmetic, Unit>(text, arithmetic, MAX_NESTING).Read(units) !=
          EGrammar::Expression ||
      arithmetic.bManyDigits)
    return EDirectOutcome::NotTaken;
  return arithmetic.bOverflow ? EDirectOutcome::Overflow : EDirectOutcome::Number;
}

}  // namespace

EDirectOutcome EvaluateDirectly(std::u16string_view text, EAngleMode eMode, int128& units) {
  return Evaluate(text, eMode, units);
}

EDirectOutcome EvaluateDirectly(std::string_view text, EAngleMode eMode, int128& units) {
  return Evaluate(text, eMode, units);
}
