// One symbol as the engine sees it: a name and the value text put in its place.
// The table that owns the texts lives elsewhere.
#pragma once

#include <string_view>

struct SymbolText {
  std::u16string_view strName;
  std::u16string_view strValue;
  // Empty for a symbol that can be used. Otherwise the name gives "Error" wherever it
  // would be replaced, and this says why, following the name and its place:
  // "'g' at 3 " + strWhyUnusable.
  std::string_view strWhyUnusable = {};
};
