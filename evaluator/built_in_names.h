// The names the engine knows of itself. They come after the caller's symbols, so that a
// symbol of the same name wins, as one named "ans" does.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "evaluator/symbol_text.h"

// Pi rounded half away from zero to 12 decimals, as every result of an operation is.
inline constexpr std::array<SymbolText, 1> BUILT_IN_NAMES = {{{u"pi", u"3.141592653590"}}};

// What a name stands for when no symbol takes it: a function, "ans", a constant such as
// pi, or nothing the engine knows.
enum class EBuiltInName : std::uint8_t { None, Function, Ans, Constant };
EBuiltInName BuiltInNameKind(std::u16string_view name);
