// The unit of angles, an input of every evaluation.
#pragma once

#include <cstdint>

// Which unit sin, cos and tan take and asin, acos and atan give. Degrees unless the
// user switches, as on most desktop calculators.
enum class EAngleMode : std::uint8_t { Degrees, Radians };
