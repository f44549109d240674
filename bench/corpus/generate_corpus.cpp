// Writes the benchmark corpus, the same every time: short.txt, 100,000 expressions of 5 to
// 60 characters, and long.txt, 2,000 of 200 to 255, one a line.
//
// Each uses decimal numbers, + - * / ^ and parentheses. Negative operands are written as
// (-5); ^ takes only the exponents 1 to 4, (-1) and (-2); spaces stand only around + and -.
// No value along the way, in the usual order of operations, is beyond 1e15 in size or,
// unless zero, nearer to zero than 1e-9 (which 12 decimals would keep too few digits of),
// and none that is zero divides: `bc -l` reads every line, and Tallo answers every line
// with a number.
//   generate_corpus DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t SEED = 20261216;
constexpr double LIMIT = 1e15;
constexpr double NEAREST_TO_ZERO = 1e-9;

// Draws from the generator's raw output, which the standard fixes for every platform (its
// distributions it does not).
class CRandom {
 public:
  explicit CRandom(std::uint64_t seed) : m_engine(seed) {}
  std::uint64_t Below(std::uint64_t n) { return m_engine() % n; }
  bool Chance(int nPercent) { return Below(100) < static_cast<std::uint64_t>(nPercent); }

 private:
  std::mt19937_64 m_engine;
};

// How large an expression grows: its depth of parentheses and its operators per level.
struct Shape {
  int nMaxDepth;
  int nMostOperators;  // at the top level; fewer inside parentheses
};

class CMaker {
 public:
  explicit CMaker(CRandom& random) : m_random(random) {}

  std::string Make(const Shape& shape) {
    m_shape = shape;
    m_text.clear();
    Expression(0);
    return m_text;
  }

 private:
  void Digits(int nCount, bool bLeadingZero) {
    for (int i = 0; i < nCount; ++i) {
      const bool bFirst = i == 0 && !bLeadingZero && nCount > 1;
      m_text += static_cast<char>('0' + (bFirst ? 1 + m_random.Below(9) : m_random.Below(10)));
    }
  }

  // An integer of 1 to 6 digits, mostly short, or a decimal with 1 to 4 digits on each side.
  void Number() {
    static constexpr int INTEGER_DIGITS[] = {1, 1, 1, 1, 2, 2, 3, 3, 4, 5, 6};
    if (m_random.Chance(70)) {
      Digits(INTEGER_DIGITS[m_random.Below(std::size(INTEGER_DIGITS))], false);
      return;
    }
    Digits(1 + static_cast<int>(m_random.Below(m_random.Chance(70) ? 2 : 4)), false);
    m_text += '.';
    Digits(1 + static_cast<int>(m_random.Below(m_random.Chance(60) ? 1 : 4)), true);
  }

  void Base(int nDepth) {
    if (nDepth < m_shape.nMaxDepth && m_random.Chance(35)) {
      Group(nDepth);
    } else if (m_random.Chance(12)) {
      m_text += "(-";
      Number();
      m_text += ')';
    } else {
      Number();
    }
  }

  void Group(int nDepth) {
    m_text += '(';
    Expression(nDepth + 1);
    m_text += ')';
  }

  void Operand(int nDepth) {
    if (m_random.Chance(15)) {
      static constexpr std::string_view EXPONENTS[] = {"2", "2", "2",    "2", "3",
                                                       "3", "1", "(-1)", "4", "(-2)"};
      Base(nDepth);
      m_text += '^';
      m_text += EXPONENTS[m_random.Below(std::size(EXPONENTS))];
    } else {
      Base(nDepth);
    }
  }

  void Expression(int nDepth) {
    // A group holds at least one operator: a lone number needs no parentheses.
    const int nFewest = nDepth == 0 ? 0 : 1;
    const int nMost = nDepth == 0 ? m_shape.nMostOperators : 3;
    const int nOperators =
        nFewest + static_cast<int>(m_random.Below(static_cast<std::uint64_t>(nMost - nFewest) + 1));
    Operand(nDepth);
    for (int i = 0; i < nOperators; ++i) {
      const char op = "+-*/"[m_random.Below(4)];
      const bool bSpaced = (op == '+' || op == '-') && m_random.Chance(30);
      if (bSpaced) m_text += ' ';
      m_text += op;
      if (bSpaced) m_text += ' ';
      Operand(nDepth);
    }
  }

  CRandom& m_random;
  Shape m_shape{};
  std::string m_text;
};

// The value of an expression in the usual order of operations, or nothing when a value on the
// way leaves the limit, comes too near to zero, or is a zero divisor.
class CChecker {
 public:
  std::optional<double> Value(std::string_view text) {
    m_text = text;
    m_nPos = 0;
    m_bFailed = false;
    const double value = Sum();
    if (m_bFailed || m_nPos != m_text.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipSpaces() {
    while (m_nPos < m_text.size() && m_text[m_nPos] == ' ') ++m_nPos;
  }
  bool Take(char c) {
    SkipSpaces();
    if (m_nPos < m_text.size() && m_text[m_nPos] == c) {
      ++m_nPos;
      return true;
    }
    return false;
  }
  double Checked(double value) {
    const double size = std::fabs(value);
    if (!(size <= LIMIT) || (size != 0 && size < NEAREST_TO_ZERO)) m_bFailed = true;
    return value;
  }
  double Divided(double dividend, double divisor) {
    if (divisor == 0) {
      m_bFailed = true;
      return 0;
    }
    return Checked(dividend / divisor);
  }

  double Sum() {
    double value = Product();
    for (;;) {
      if (Take('+')) {
        value = Checked(value + Product());
      } else if (Take('-')) {
        value = Checked(value - Product());
      } else {
        return value;
      }
    }
  }
  double Product() {
    double value = Power();
    for (;;) {
      if (Take('*')) {
        value = Checked(value * Power());
      } else if (Take('/')) {
        value = Divided(value, Power());
      } else {
        return value;
      }
    }
  }
  double Power() {
    const double base = Primary();
    if (!Take('^')) return base;
    const double exponent = Primary();
    return exponent < 0 ? Divided(1, Checked(std::pow(base, -exponent)))
                        : Checked(std::pow(base, exponent));
  }
  double Primary() {
    if (Take('(')) {
      const double value = Take('-') ? -Primary() : Sum();
      if (!Take(')')) m_bFailed = true;
      return value;
    }
    SkipSpaces();
    const std::size_t nStart = m_nPos;
    while (m_nPos < m_text.size() &&
           ((m_text[m_nPos] >= '0' && m_text[m_nPos] <= '9') || m_text[m_nPos] == '.'))
      ++m_nPos;
    if (m_nPos == nStart) {
      m_bFailed = true;
      return 0;
    }
    return Checked(std::stod(std::string(m_text.substr(nStart, m_nPos - nStart))));
  }

  std::string_view m_text;
  std::size_t m_nPos = 0;
  bool m_bFailed = false;
};

// Writes nLines expressions to path, their lengths spread evenly from nMinLength to
// nMaxLength characters. False when the file cannot be written.
bool WriteCorpus(const std::string& path, CRandom& random, int nLines, std::size_t nMinLength,
                 std::size_t nMaxLength) {
  std::FILE* pFile = std::fopen(path.c_str(), "wb");
  if (pFile == nullptr) return false;
  CMaker maker(random);
  CChecker checker;
  for (int n = 0; n < nLines; ++n) {
    // A length to aim at, near which a line is taken, and a shape that makes expressions of
    // about that length.
    const std::size_t nTarget = nMinLength + random.Below(nMaxLength - nMinLength + 1);
    const std::size_t nNear = 2 + nTarget / 25;
    const int nLength = static_cast<int>(nTarget);
    const Shape shape{nLength > 100 ? 5 : 1 + nLength / 20, std::max(1, nLength / 13)};
    for (;;) {
      const std::string text = maker.Make(shape);
      if (text.size() + nNear < nTarget || text.size() > nTarget + nNear ||
          text.size() < nMinLength || text.size() > nMaxLength || !checker.Value(text))
        continue;
      std::fputs(text.c_str(), pFile);
      std::fputc('\n', pFile);
      break;
    }
  }
  return std::fclose(pFile) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: generate_corpus DIR\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  CRandom random(SEED);
  if (!WriteCorpus(dir + "/short.txt", random, 100000, 5, 60) ||
      !WriteCorpus(dir + "/long.txt", random, 2000, 200, 255)) {
    std::perror(argv[0]);
    return 1;
  }
  return 0;
}
