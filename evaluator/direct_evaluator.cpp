// The grammar's reader with the arithmetic on units as its semantics.
#include "evaluator/direct_evaluator.h"

#include "evaluator/grammar.h"
#include "evaluator/operation.h"
#include "evaluator/rewriting.h"

namespace {

// An overflow is remembered and the value goes on as 0, so that the rest of the
// text is still read: a text that is no expression is "Error", not "Overflow". A
// number with more decimals than the units hold is left to the text rules.
struct SArithmetic {
  using Value = int128;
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
  void Overflow(Value& value) {
    bOverflow = true;
    value = 0;
  }
};

template <typename Unit>
EDirectOutcome Evaluate(std::basic_string_view<Unit> text, int128& units) {
  SArithmetic arithmetic;
  if (CExpressionReader<SArithmetic, Unit>(text, arithmetic, MAX_NESTING).Read(units) !=
          EGrammar::Expression ||
      arithmetic.bManyDigits)
    return EDirectOutcome::NotTaken;
  return arithmetic.bOverflow ? EDirectOutcome::Overflow : EDirectOutcome::Number;
}

}  // namespace

EDirectOutcome EvaluateDirectly(std::u16string_view text, int128& units) {
  return Evaluate(text, units);
}

EDirectOutcome EvaluateDirectly(std::string_view text, int128& units) {
  return Evaluate(text, units);
}
