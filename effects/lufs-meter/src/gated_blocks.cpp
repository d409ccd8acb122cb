/*
 * Keeps a histogram of block loudness in two Fenwick trees, one of counts and one of mean-square
 * sums, that share the same bins. Adding a block updates both trees and the running totals; the
 * threshold queries take a prefix from the trees and subtract it from the totals. Tree slot i + 1
 * stands for bin i, as slot 0 is unused.
 */
#include "vantor/lufs-meter/gated_blocks.hpp"

#include <algorithm>
#include <cmath>

namespace vantor::lufs_meter {
namespace {
constexpr std::size_t kBins =
    static_cast<std::size_t>((GatedBlocks::kHighest - GatedBlocks::kLowest) / GatedBlocks::kBinWidth);
}

// top_bit_ becomes the largest power of two within the 10000 bins, 8192, which is the first step
// of the search in loudness_at.
GatedBlocks::GatedBlocks() : count_tree_(kBins + 1, 0), sum_tree_(kBins + 1, 0.0) {
    while (top_bit_ * 2 <= kBins) top_bit_ *= 2;
}

std::size_t GatedBlocks::bin_of(double loudness) const noexcept {
    double position = std::floor((loudness - kLowest) / kBinWidth);
    // Written as a negation so that NaN also lands in bin 0 and never reaches the cast.
    if (!(position > 0)) return 0;
    return std::min(static_cast<std::size_t>(position), kBins - 1);
}

double GatedBlocks::centre_of(std::size_t bin) const noexcept {
    return kLowest + (static_cast<double>(bin) + 0.5) * kBinWidth;
}

void GatedBlocks::add(double mean_square, double loudness) noexcept {
    // i & (~i + 1) is the lowest set bit of i. A block in bin 4 starts at slot 5 and goes on to 6,
    // 8, 16 and so forth.
    for (std::size_t i = bin_of(loudness) + 1; i <= kBins; i += i & (~i + 1)) {
        count_tree_[i] += 1;
        sum_tree_[i] += mean_square;
    }
    total_count_ += 1;
    total_sum_ += mean_square;
}

std::uint64_t GatedBlocks::count_below(std::size_t bin) const noexcept {
    std::uint64_t n = 0;
    // Counts bins 0 to bin - 1. For bin 6 it adds slot 6 (bins 4 and 5) and slot 4 (bins 0 to 3).
    for (std::size_t i = bin; i > 0; i -= i & (~i + 1)) n += count_tree_[i];
    return n;
}

double GatedBlocks::sum_below(std::size_t bin) const noexcept {
    double s = 0;
    for (std::size_t i = bin; i > 0; i -= i & (~i + 1)) s += sum_tree_[i];
    return s;
}

double GatedBlocks::mean_square() const noexcept {
    return total_count_ == 0 ? 0.0 : total_sum_ / static_cast<double>(total_count_);
}

std::size_t GatedBlocks::first_bin_above(double threshold) const noexcept {
    // A bin counts as above the threshold when its centre is.
    std::size_t first = bin_of(threshold);
    if (centre_of(first) <= threshold) ++first;
    return first;
}

std::uint64_t GatedBlocks::count_at_or_below(double threshold) const noexcept {
    return count_below(first_bin_above(threshold));
}

double GatedBlocks::mean_square_above(double threshold) const noexcept {
    const std::size_t first = first_bin_above(threshold);
    std::uint64_t n = total_count_ - count_below(first);
    if (n == 0) return 0.0;
    return (total_sum_ - sum_below(first)) / static_cast<double>(n);
}

double GatedBlocks::loudness_at(std::uint64_t index) const noexcept {
    // Descends the count tree to the bin holding the (index + 1)-th smallest block.
    std::size_t position = 0;
    std::uint64_t remaining = index + 1;
    for (std::size_t step = top_bit_; step > 0; step /= 2) {
        std::size_t next = position + step;
        // A stretch holding fewer blocks than remain is skipped whole. With blocks in bins 2, 2
        // and 5, index 2 skips bins 0 to 3, then bin 4, and stops at bin 5.
        if (next <= kBins && count_tree_[next] < remaining) {
            position = next;
            remaining -= count_tree_[next];
        }
    }
    return centre_of(std::min(position, kBins - 1));
}

}  // namespace vantor::lufs_meter
