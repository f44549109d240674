// Reading and writing numbers in the working text, independent of the C locale.
//
// ReadNumber reads a text the way the C library's text-to-double conversion does
// in the "C" locale (leading white space, an optional sign, digits with at most
// one point, stop at the first other unit; no digits read as 0), but never looks
// at the process locale and never reads an exponent. FormatFixed writes what
// "%.<decimals>f" writes in the "C" locale.
#pragma once

#include <cstddef>
#include <string_view>

// Never fails: a text that holds no number reads as 0, and a run of digits too
// large for a double reads as infinity, as the C library's conversion gives.
double ReadNumber(std::u16string_view text);

// Longest text FormatFixed writes for a value below 2^63, sign and point included.
inline constexpr std::size_t FIXED_TEXT_MAX = 48;
// Longest text FormatFixed can write at all (the largest double, 10 decimals).
inline constexpr std::size_t FIXED_TEXT_CAPACITY = 340;

// Writes value in fixed notation with the given number of decimals (0 to 17) into
// buffer, which holds FIXED_TEXT_CAPACITY chars, and returns the length written.
// Rounds the exact binary value half to even, like printf; "inf" and "nan" for
// values that are not finite.
// Instantiated for char and char16_t.
template <typename CharT>
std::size_t FormatFixed(double value, int decimals, CharT* buffer);

// What ReadNumber gives for the text FormatFixed writes for value: the value as the
// working text keeps it, without writing the text.
double ReadBackFixed(double value, int decimals);
