// Why a text is no expression: the grammar's reader finds where reading stops, and
// the units around that place name the fault.
#include <string>
#include <vector>

#include "evaluator/calls.h"
#include "evaluator/grammar.h"
#include "evaluator/letter.h"
#include "evaluator/operation.h"
#include "evaluator/rewriting.h"
#include "unicode/utf8.h"

namespace {

bool IsOperator(char16_t unit) { return Priority(unit) != 0; }
bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// The unit as UTF-8, quoted.
std::string Quoted(std::u16string_view units) {
  std::string text = "'";
  AppendUtf8FromUtf16(units, text);
  return text + "'";
}

std::string At(std::size_t i) { return " at " + std::to_string(i + 1); }

// A function's name at [p, last) of the white-space-free text s where reading stopped:
// without its parentheses (sqrt2 is written sqrt(2)), or right after an operand, which
// needs an operator (2sqrt(9) is written 2*sqrt(9)).
SErrorReason DescribeCall(std::u16string_view s, std::size_t p, std::size_t last) {
  const std::u16string_view name = s.substr(p, last - p);
  if (last < s.size() && s[last] == u'(' && p > 0) {
    std::size_t first = p;
    while (first > 0 && (IsDigit(s[first - 1]) || s[first - 1] == u'.')) --first;
    const std::string fault = Quoted(name) + At(p) + " follows an operand without an operator";
    if (first == p) return {fault, p};
    // The call up to its ')', or its name alone when it has none.
    std::size_t end = last, nDepth = 0;
    for (std::size_t i = last; i < s.size(); ++i) {
      if (s[i] == u'(') ++nDepth;
      if (s[i] == u')' && --nDepth == 0) {
        end = i + 1;
        break;
      }
    }
    const std::u16string form =
        std::u16string(s.substr(first, p - first)) + u"*" + std::u16string(s.substr(p, end - p));
    return {fault + "; write " + Quoted(form), p};
  }
  std::size_t end = last;
  while (end < s.size() && (IsDigit(s[end]) || s[end] == u'.')) ++end;
  const std::u16string argument =
      end > last ? std::u16string(s.substr(last, end - last)) : std::u16string(u"...");
  return {Quoted(name) + At(p) + " needs its argument in parentheses; write " +
              Quoted(std::u16string(name) + u"(" + argument + u")"),
          p};
}

// The reason for the white-space-free text s, reading having stopped at p; positions
// are indexes into s.
SErrorReason Classify(std::u16string_view s, std::size_t p, bool bTooDeep) {
  const auto at = [](std::size_t i) { return " at " + std::to_string(i + 1); };
  if (bTooDeep) return {"nested more than " + std::to_string(MAX_NESTING) + " deep", p};
  if (s.empty()) return {"there is nothing to compute", 0};
  if (p >= s.size()) {
    if (IsOperator(s.back()) || s.back() == u'(')
      return {"an operand is missing at the end", s.size()};
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == u'(') open.push_back(i);
      if (s[i] == u')' && !open.empty()) open.pop_back();
    }
    const std::size_t where = open.empty() ? s.size() : open.back();
    return {"the '('" + at(where) + " is never closed", where};
  }
  const char16_t c = s[p];
  const char16_t before = p > 0 ? s[p - 1] : u'\0';
  if (IsNameUnit(c)) {
    const std::size_t last =
        static_cast<std::size_t>(ScanName(&s[p], s.data() + s.size()) - s.data());
    const std::u16string_view name = s.substr(p, last - p);
    EFunction function;
    if (FindCallName(name, function)) return DescribeCall(s, p, last);
    // "ans" is replaced by the last result whenever there is one.
    if (s.substr(p, last - p) == u"ans") return {"'ans'" + at(p) + " has no value yet", p};
    return {Quoted(name) + at(p) + " is not a known name", p};
  }
  if (IsDigit(c)) {
    if (before == u')' || IsPostfix(before))
      return {
          "a number" + at(p) + " follows " + Quoted(s.substr(p - 1, 1)) + " without an operator",
          p};
    return {"the number" + at(p) + " ends in its point", p};
  }
  if (c == u'.') {
    if (IsDigit(before)) return {"'.'" + at(p) + " is a second point in a number", p};
    return {"the number" + at(p) + " starts with its point", p};
  }
  if (c == u'(') return {"'('" + at(p) + " follows an operand without an operator", p};
  if (c == u')') {
    if (before == u'(') return {"the parentheses" + at(p) + " are empty", p};
    if (IsOperator(before)) return {"an operand is missing before ')'" + at(p), p};
    return {"')'" + at(p) + " closes no '('", p};
  }
  if (IsOperator(c) || IsPostfix(c)) {
    if (IsOperator(c) && IsOperator(before)) return {"two operators in a row" + at(p), p};
    return {Quoted(s.substr(p, 1)) + at(p) + " has no operand before it", p};
  }
  std::size_t end = p;
  NextCodePoint(s, end);  // a pair of surrogates is quoted whole
  return {Quoted(s.substr(p, end - p)) + at(p) + " is not part of an expression", p};
}

}  // namespace

SErrorReason DescribeError(std::u16string_view text) {
  // The reader works on the text without white space; places are told in the text.
  std::u16string bare;
  std::vector<std::size_t> origin;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsWhiteSpace(text[i])) continue;
    bare += text[i];
    origin.push_back(i);
  }
  origin.push_back(text.size());
  SNoValues semantics;
  SNoValues::Value value;
  CExpressionReader reader(bare, semantics, MAX_NESTING);
  const EGrammar outcome = reader.Read(value);
  SErrorReason reason = Classify(bare, reader.StopPosition(), outcome == EGrammar::TooDeep);
  // Renumber from places in the bare text to places in the text.
  const std::size_t bareAt = reason.nPosition;
  reason.nPosition = origin[bareAt < origin.size() ? bareAt : origin.size() - 1];
  const std::string from = " at " + std::to_string(bareAt + 1);
  const std::string to = " at " + std::to_string(reason.nPosition + 1);
  if (const auto k = reason.strReason.find(from); k != std::string::npos)
    reason.strReason.replace(k, from.size(), to);
  return reason;
}

namespace {

// The number that ends at end of text (bBefore) or begins at begin, white space between
// passed over, as a user would write it beside an operator: ".5" as "0.5".
std::u16string NumberBeside(std::u16string_view text, std::size_t at, bool bBefore) {
  std::size_t first = at, last = at;
  if (bBefore) {
    while (last > 0 && IsWhiteSpace(text[last - 1])) --last;
    first = last;
    while (first > 0 && IsNumberUnit(text[first - 1])) --first;
  } else {
    while (first < text.size() && IsWhiteSpace(text[first])) ++first;
    last = first;
    while (last < text.size() && IsNumberUnit(text[last])) ++last;
  }
  std::u16string number(text.substr(first, last - first));
  if (!number.empty() && number.front() == u'.') number.insert(0, 1, u'0');
  return number;
}

}  // namespace

SErrorReason DescribeNameFault(std::u16string_view text, const SNameFault& fault) {
  const std::u16string_view name = fault.pSymbol->strName;
  const std::string at = " at " + std::to_string(fault.nPosition + 1);
  if (fault.eKind == SNameFault::Unusable)
    return {Quoted(name) + at + " " + std::string(fault.pSymbol->strWhyUnusable), fault.nPosition};
  const bool bBefore = fault.eKind == SNameFault::NumberBefore;
  const std::u16string number =
      NumberBeside(text, bBefore ? fault.nPosition : fault.nPosition + name.size(), bBefore);
  const std::u16string form =
      bBefore ? number + u"*" + std::u16string(name) : std::u16string(name) + u"*" + number;
  return {Quoted(name) + at +
              (bBefore ? " stands right after a number" : " stands right before a number") +
              "; write " + Quoted(form),
          fault.nPosition};
}
