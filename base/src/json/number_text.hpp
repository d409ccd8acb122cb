#pragma once
/// Number texts that know nothing of the locale (std::to_chars underneath).

#include <string>

namespace vantor::json::detail {

/// The shortest text that reads back as the same value, always with a point or an exponent
/// (100.0, 0.1, 1e-7, 3.4028235e38), so that it reads back as floating. Finite values only.
std::string floating_text(double value);
std::string floating_text(float value);

/// The shortest round-trip digits without an exponent, a whole value keeping ".0"
/// (1999.0, 0.0000001): how messages show a floating value.
std::string plain_floating_text(double value);

}  // namespace vantor::json::detail
