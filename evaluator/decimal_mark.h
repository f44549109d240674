// The user's decimal mark, and the one place where it is turned into the engine's
// point and back. The engine reads and writes only the point; a comma chosen by the
// user is handled at the edge, by the window and by tallo-eval --decimal-comma.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class EDecimalMark : std::uint8_t { Point, Comma };

// The unit the user writes between a number's whole part and its decimals.
constexpr char16_t MarkUnit(EDecimalMark mark) { return mark == EDecimalMark::Comma ? u',' : u'.'; }

// The text as the engine reads it: with Comma every ',' becomes '.', and a '.' stays,
// so that both marks are read; with Point the text as it is.
std::u16string WithPoint(std::u16string_view text, EDecimalMark mark);
// The same for 8-bit text (ASCII, UTF-8: a ',' byte is never part of another
// character), into strOut, whose memory is used again.
void WithPoint(std::string_view text, EDecimalMark mark, std::string& strOut);

// A result text ("1.5", "-0.25", "Error", "Overflow") shown with the mark: with
// Comma its '.' becomes ','.
void ShowMark(std::u16string& result, EDecimalMark mark);
void ShowMark(std::span<char> result, EDecimalMark mark);
std::u16string WithMark(std::u16string_view result, EDecimalMark mark);
// The same for a text of numbers and words, such as a step of a trace: only a '.' beside
// a digit is a number's ("'.' at 3" keeps its point).
void ShowMarkInNumbers(std::u16string& text, EDecimalMark mark);
