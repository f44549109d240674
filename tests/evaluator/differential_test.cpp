// The engine, both ways, against the reference evaluator: on random expressions,
// well formed ones with white space sprinkled in and some with one unit changed
// (TALLO_RANDOM_CASES and TALLO_RANDOM_SEED change the count and the start), and on
// the benchmark corpus with each line also changed in one unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "engine_test_support.h"
#include "reference_evaluator.h"

namespace {

// Builds random expressions by recursive descent: Expression writes operands with operators
// between them, and Operand writes a number, a factorial, a function call or a parenthesised
// Expression one level deeper. All of them append to m_text and draw from m_random, so adding,
// removing or reordering a draw changes every later text of the same seed.
class CExpressionMaker {
 public:
  explicit CExpressionMaker(std::uint64_t seed) : m_random(seed) {}

  // The depth limit is drawn anew for each text, from 0 to 5; at 0 there are neither function
  // calls nor parentheses. One text in ten is then changed by Mutate, so that malformed input is
  // compared as well.
  std::u16string Make() {
    m_text.clear();
    m_nMaxDepth = static_cast<int>(Below(6));
    Expression(0);
    if (Chance(10)) Mutate();
    return m_text;
  }

 private:
  // Gives a value from 0 to n - 1. n must not be 0, since the remainder would be undefined.
  std::uint64_t Below(std::uint64_t n) { return m_random() % n; }
  bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

  void Blank() {
    if (Chance(8)) m_text += u" \t\r\n"[Below(4)];
  }

  // Writes one to nMost digits. Leading zeros are possible, and the space goes only between two
  // digits, so the text neither starts nor ends with one here.
  void Digits(int nMost) {
    const int n = 1 + static_cast<int>(Below(static_cast<std::uint64_t>(nMost)));
    for (int i = 0; i < n; ++i) {
      m_text += static_cast<char16_t>(u'0' + Below(10));
      if (i + 1 < n && Chance(2)) m_text += u' ';  // blanks join digits
    }
  }

  // Writes an unsigned number, except for the negative exponents, which bring their own
  // parentheses. An exponent takes the short forms four times in five and otherwise falls through
  // to the general ones, so huge or long exponents occur too.
  void Number(bool bExponent) {
    if (bExponent && Chance(80)) {
      // Small whole exponents, now and then a large or negative one; halves and
      // other fractions for powers that are not whole.
      switch (Below(10)) {
        case 0:
          // The parentheses are needed because a sign right after '^' is two operators in a row,
          // which is an error. This gives (-1), (-2) or (-3).
          m_text += u"(-" + std::u16string(1, static_cast<char16_t>(u'1' + Below(3))) + u")";
          return;
        case 1:
          Digits(4);
          return;
        default:
          m_text += static_cast<char16_t>(u'0' + Below(5));
          if (Chance(15)) m_text += Chance(50) ? u".5" : u".25";
          return;
      }
    }
    // Cases 0 to 4 come up once in fourteen each, and the other nine draws give a plain number of
    // up to four digits.
    switch (Below(14)) {
      case 0:
        m_text += u'0';
        break;
      case 1:
        Digits(20);  // may leave the range
        break;
      case 2:  // a sum of money
        Digits(12);
        m_text += u'.';
        Digits(2);
        return;
      case 3:  // a long operand, up to 255 digits
        Digits(Chance(50) ? 3 : 18);
        m_text += u'.';
        Digits(Chance(70) ? 40 : 236);
        return;
      case 4:  // a tie at the 13th decimal: twelve decimals and a 5
        m_text += u"0.";
        Digits(1);
        m_text += std::u16string(10, u'0') + u"5";
        return;
      default:
        Digits(4);
        break;
    }
    // Reached only by the cases that break. Those that return have written their point already,
    // and a second one would spoil the number.
    if (Chance(35)) {
      m_text += u'.';
      Digits(Chance(10) ? 14 : 3);
    }
  }

  // A function's argument: its special angles and domain edges now and then.
  void Argument(int nDepth) {
    static constexpr std::u16string_view EDGES[] = {
        u"0",     u"1",   u"-1",  u"0.5",           u"-0.5", u"30",   u"45", u"60",
        u"90",    u"-90", u"180", u"270",           u"360",  u"2.25", u"10", u"1000",
        u"0.001", u"-30", u"135", u"1.000000000001"};
    // The fixed values are written as they stand, signs included, which is well formed because the
    // caller has just opened a parenthesis.
    if (Chance(30)) {
      m_text += EDGES[Below(std::size(EDGES))];
    } else {
      Expression(nDepth + 1);
    }
  }

  // The choices are tried in turn, so each percentage applies to what the earlier ones left over.
  // Both recursive choices require nDepth to be below m_nMaxDepth, and that is what ends the
  // recursion. Exponents get parentheses less often than other operands.
  void Operand(int nDepth, bool bExponent) {
    Blank();
    static constexpr std::u16string_view NAMES[] = {
        u"sqrt", u"cbrt", u"abs", u"round", u"floor", u"ceil", u"ln",   u"log",
        u"exp",  u"sin",  u"cos", u"tan",   u"asin",  u"acos", u"atan", u"\u221A"};
    if (nDepth < m_nMaxDepth && Chance(12)) {
      m_text += NAMES[Below(std::size(NAMES))];
      m_text += u'(';
      Argument(nDepth);
      m_text += u')';
    } else if (nDepth < m_nMaxDepth && Chance(bExponent ? 10 : 25)) {
      m_text += u'(';
      Expression(nDepth + 1);
      m_text += u')';
    } else if (Chance(4)) {
      // A factorial, within the range or just beyond it.
      m_text += std::u16string(1, static_cast<char16_t>(u'0' + Below(10))) +
                (Chance(30) ? u"1" : u"") + u"!";
    } else {
      Number(bExponent);
    }
    // The suffixes are drawn independently and can follow any operand, so "3!" may become "3!!"
    // and a number may end in "!%".
    if (Chance(5)) m_text += u"!";
    if (Chance(8)) m_text += u"%";
    Blank();
  }

  // A minus is written only at the start, where the grammar allows a sign. The outermost level has
  // up to seven operators and inner ones up to three, which keeps nested texts from growing too
  // fast.
  void Expression(int nDepth) {
    if (Chance(20)) {
      m_text += u'-';
      Blank();
    }
    const int nOperators = static_cast<int>(Below(nDepth == 0 ? 8 : 4));
    Operand(nDepth, false);
    for (int i = 0; i < nOperators; ++i) {
      // Four of the operators appear twice in the nine units and '^' once, so a power is half as
      // likely as each of the others.
      const char16_t op = u"+-*/^+-*/"[Below(9)];
      m_text += op;
      Operand(nDepth, op == u'^');
    }
  }

  // Removes a unit, inserts one before an existing unit, or swaps two neighbours. The text can
  // come out unchanged, when the swap falls on the last unit or on two equal ones, and it can stay
  // well formed, so the reference still has to decide the answer.
  void Mutate() {
    constexpr std::u16string_view UNITS = u"0123456789.+-*/^() !%s";
    const std::size_t at = m_text.empty() ? 0 : Below(m_text.size());
    switch (Below(3)) {
      case 0:
        if (!m_text.empty()) m_text.erase(at, 1);
        break;
      case 1:
        m_text.insert(at, 1, UNITS[Below(UNITS.size())]);
        break;
      default:
        if (at + 1 < m_text.size()) std::swap(m_text[at], m_text[at + 1]);
        break;
    }
  }

  std::mt19937_64 m_random;
  std::u16string m_text;
  int m_nMaxDepth = 0;
};

// An unset or empty variable gives the fallback. Text that does not start with a number is read as
// 0 by strtoull.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// The answer of tallo-eval's fast way for plain text, or "declined".
std::string EvaluatePlain(const std::u16string& expression) {
  const std::string bytes(expression.begin(), expression.end());
  std::string result;
  return EvaluatePlainExpression(bytes, result) ? result : "declined";
}

// Evaluates expressions every way and keeps the shortest on which they disagree.
class CDisagreements {
 public:
  // The reference answer is the standard for the direct way, the text rules and the plain way
  // alike. Expressions with angles are then compared once more in radians.
  void Check(const std::u16string& expression) {
    const std::string expected = ReferenceEvaluate(expression);
    const std::string direct = EvaluateAsTheWindowDoes(expression);
    const std::string text = EvaluateByTextRules(expression);
    const std::string plain = EvaluatePlain(expression);
    Compare(expression, expected, direct, text, plain);
    // Radians, for the expressions that have angles.
    if (expression.find(u"sin") != std::u16string::npos ||
        expression.find(u"cos") != std::u16string::npos ||
        expression.find(u"tan") != std::u16string::npos) {
      // The mark is added only to the text that is reported, not to the one evaluated. "declined"
      // stands in for the plain way, which is not run in radians.
      Compare(expression + u" [radians]", ReferenceEvaluate(expression, true),
              Printable(EvaluateExpression(expression, {}, EAngleMode::Radians)),
              EvaluateByTextRules(expression, {}, EAngleMode::Radians), "declined");
    }
  }
  void Compare(const std::u16string& expression, const std::string& expected,
               const std::string& direct, const std::string& text, const std::string& plain) {
    // The plain way may decline an expression, but an answer it does give must match. The other
    // two have no such way out.
    if (direct == expected && text == expected && (plain == expected || plain == "declined"))
      return;
    ++m_nCount;
    // Only a strictly shorter expression replaces the one kept, so among equally long ones the
    // first stays. Its four answers are kept with it.
    if (m_shortest.empty() || expression.size() < m_shortest.size()) {
      m_shortest = expression;
      m_report = "reference " + expected + ", direct " + direct + ", text rules " + text +
                 ", plain " + plain;
    }
  }
  std::uint64_t Count() const { return m_nCount; }
  std::string Shortest() const {
    std::string text(1, '"');
    text += Printable(m_shortest);
    text += "\": ";
    text += m_report;
    return text;
  }

 private:
  std::uint64_t m_nCount = 0;
  std::u16string m_shortest;
  std::string m_report;
};

TEST(Differential, EngineAgreesWithTheReferenceOnRandomExpressions) {
  const std::uint64_t nCases = FromEnvironment("TALLO_RANDOM_CASES", 300000);
  const std::uint64_t seed = FromEnvironment("TALLO_RANDOM_SEED", 20261216);
  CExpressionMaker maker(seed);
  CDisagreements disagreements;
  // Goes on after a disagreement, so that the shortest failing expression of the whole run is
  // reported and not merely the first.
  for (std::uint64_t i = 0; i < nCases; ++i) disagreements.Check(maker.Make());
  EXPECT_EQ(disagreements.Count(), 0u) << "seed " << seed << ", " << nCases
                                       << " cases; shortest failing: " << disagreements.Shortest();
}

TEST(Differential, EngineAgreesWithTheReferenceOnTheCorpusAndItsMutations) {
  std::uint64_t nLines = 0;
  // The fixed seed makes the mutations the same in each run over an unchanged corpus; the
  // environment variables have no effect here.
  std::mt19937_64 random(5);
  CDisagreements disagreements;
  for (const char* name : {"short.txt", "long.txt"}) {
    std::ifstream file(std::string(TALLO_CORPUS_DIR "/") + name);
    for (std::string line; std::getline(file, line); ++nLines) {
      std::u16string expression(line.begin(), line.end());
      // The first pass checks the line as it stands, the second checks it with one unit replaced
      // or removed.
      for (int nVariant = 0; nVariant < 2; ++nVariant) {
        if (nVariant == 1) {
          constexpr std::u16string_view UNITS = u"0123456789.+-*/^() \t";
          // Needs a line that is not empty, since the remainder by a size of 0 is undefined.
          const std::size_t at = random() % expression.size();
          if (random() % 2 == 0)
            expression[at] = UNITS[random() % UNITS.size()];
          else
            expression.erase(at, 1);
        }
        disagreements.Check(expression);
      }
    }
  }
  // A file that cannot be opened yields no lines and no error of its own. Without this test, a
  // wrong directory would pass with nothing compared.
  if (nLines == 0) FAIL() << "no corpus in " TALLO_CORPUS_DIR;
  EXPECT_EQ(disagreements.Count(), 0u)
      << nLines << " lines; shortest failing: " << disagreements.Shortest();
}

}  // namespace
