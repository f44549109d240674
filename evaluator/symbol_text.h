// One symbol as the engine sees it: a name and the value text put in its place.
// The table that owns the texts lives elsewhere.
#pragma once

#include <string_view>

struct SymbolText {
  std::u16string_view strName;
  std::u16string_view strValue;
};
