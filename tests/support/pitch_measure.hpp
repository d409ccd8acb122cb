#pragma once
/// The pitch of a tone as the ear hears it: the median period between rising zero crossings
/// (each placed by linear interpolation), unmoved by the phase steps at splices and seams.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vantor::testing {

/// Frequency in Hz of `x[from, to)` at `rate`; 0 when fewer than two crossings are found.
inline double median_pitch_hz(const std::vector<float>& x, std::size_t from, std::size_t to, double rate) {
    std::vector<double> periods;
    double last = -1;
    for (std::size_t i = from + 1; i < std::min(to, x.size()); ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            double at = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (last >= 0) periods.push_back(at - last);
            last = at;
        }
    }
    if (periods.empty()) return 0;
    auto middle = periods.begin() + static_cast<std::ptrdiff_t>(periods.size() / 2);
    std::nth_element(periods.begin(), middle, periods.end());
    return rate / *middle;
}

}  // namespace vantor::testing
