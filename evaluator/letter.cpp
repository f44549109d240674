// The letter test beyond ASCII: a binary search in the generated table of letter ranges.
#include "evaluator/letter.h"

#include <algorithm>
#include <iterator>

namespace {

struct CRange {
  char16_t first;
  char16_t last;
};

constexpr CRange LETTER_RANGES[] = {
#include "evaluator/alpha_table.inc"
};

}  // namespace

bool IsLetterBeyondAscii(char16_t unit) {
  const auto* after = std::upper_bound(std::begin(LETTER_RANGES), std::end(LETTER_RANGES), unit,
                                       [](char16_t u, const CRange& r) { return u < r.first; });
  return after != std::begin(LETTER_RANGES) && unit <= std::prev(after)->last;
}
