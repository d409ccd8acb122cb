/*
 * Sizes and silences the buffer of a delay line; its length is a power of two, so that length
 * minus one serves as a bit mask.
 */
#include "vantor/base/dsp/delay_line.hpp"

#include <algorithm>
#include <bit>

namespace vantor::dsp {

std::size_t power_of_two_at_least(std::size_t n) noexcept {
    return std::bit_ceil(std::max<std::size_t>(n, 4));
}

void DelayLine::allocate(std::size_t capacity) {
    // A capacity of 5 gives 8 cells and the mask 7.
    cells_.assign(power_of_two_at_least(capacity), 0.0f);
    mask_ = cells_.size() - 1;
    write_pos_ = 0;
}

void DelayLine::clear() noexcept {
    std::fill(cells_.begin(), cells_.end(), 0.0f);
}

}  // namespace vantor::dsp
