// The letter test of the engine: a unit is a letter when Unicode says so, in
// every locale alike, so an expression gives the same result everywhere.
#pragma once

bool IsLetter(char16_t unit);
