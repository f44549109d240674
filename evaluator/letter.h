// The letter test of the engine: a unit is a letter when Unicode says so, in
// every locale alike, so an expression gives the same result everywhere.
#pragma once

bool IsLetterBeyondAscii(char16_t unit);

inline bool IsLetter(char16_t unit) {
  if (unit < 0x80) return (unit | 0x20) >= u'a' && (unit | 0x20) <= u'z';
  return IsLetterBeyondAscii(unit);
}
