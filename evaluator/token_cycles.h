// The cycles of operator passes run on a list of tokens instead of the text.
//
// For a working text of well-formed numbers, operators and parentheses, where no
// number touches a parenthesis from outside and no ")(" occurs, the text engine's
// rewriting can never join two numbers into one. Each number then stays a token
// whose value is what its text reads as, and a result's value is what its 12-decimal
// text would read as; so the cycles can run without writing or reading any number
// text, to the very same result. Any other text is left to the text engine.
#pragma once

#include <string_view>
#include <vector>

class CTokenCycles {
 public:
  enum class EOutcome { NotTaken, Number, Error, Overflow };

  // Runs the cycles on the blank-free working text. For Number, value is the number
  // the final text reads as; NotTaken means the text is not one this class takes.
  EOutcome Run(std::u16string_view text, double& value);

 private:
  // A number (unit NUMBER with its value) or one operator or parenthesis unit.
  struct CToken {
    char16_t unit;
    double value;
  };
  static constexpr char16_t NUMBER = u'0';

  bool Tokenize(std::u16string_view text);
  bool Reduce(char16_t op, int& nSearchStart);
  bool RunCycles();
  bool HoldsOperator(std::size_t first, std::size_t last) const;

  std::vector<CToken> m_aTokens;
  bool m_bOverflow = false;
  bool m_bChanged = false;
};
