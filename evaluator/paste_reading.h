// Reading a paste, or a loaded file's text, into Tallo's notation: numbers as people
// write them (grouped, with either decimal mark) and the typeset operators.
#pragma once

#include <string>
#include <string_view>

#include "evaluator/decimal_mark.h"

struct SPasteReading {
  std::u16string strText;
  // Whether strText differs from the text read.
  bool bChanged;
};

// The text in Tallo's notation, in one pass, with mark as the user's decimal mark. A
// number is a run of digits with single separators between them (, . ' U+2019, the
// blank, U+00A0, U+202F, U+2009), or a lone '.' or ',' before digits; it comes out as
// plain digits with the user's mark:
//
//   pasted                          Point        Comma        the rule
//   1,234.56  1.234,56              1234.56      1234,56      both marks: the last one is
//                                                             the decimal mark
//   1 234,56  1'234.56  (U+00A0,    1234.56      1234,56      1-3 digits, then groups of
//     U+202F, U+2009, U+2019)                                 exactly 3, one separator
//   1.234.567  1,234,567            1234567      1234567      a mark met twice groups
//   1,234  12,345*2                 1234 12345*2 1,234 ...    one mark between 1-3 digits
//   1.234                           1.234        1234         and 3: the user's mark is
//                                                             the decimal mark, the other
//                                                             groups (decided, never guessed)
//   3,5  1234,567  ,5               3.5 ... .5   unchanged    any other lone mark is the
//   3.5  1234.567  .5               unchanged    3,5 ... ,5   decimal mark
//   sqrt(2,5)  f(1,2)               unchanged    unchanged    under Point a ',' inside a
//                                                             call's parentheses separates
//                                                             arguments: never a decimal
//                                                             mark there (it may group)
//   1,234,56  1.5.3  1,23,456       unchanged    unchanged    no number: the engine says so
//   − –  × ⋅  ÷ ∕                   - * /        - * /
//   2+3 =\n                         2+3          2+3          '=' and white space (also
//                                                             U+00A0, U+202F, U+2009) at
//                                                             the end go, in any order
//
// Digits right after a letter or a mark (x2,5  a.5) belong to no number and stay. White
// space elsewhere, letters, names and every other unit stay as they are.
SPasteReading ReadPastedText(std::u16string_view text, EDecimalMark mark);
