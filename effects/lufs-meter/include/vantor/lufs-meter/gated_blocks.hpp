#pragma once
/// The loudness values of a whole measurement (the gated 400 ms blocks, or the 3 s short-term
/// values), kept as a histogram of their loudness in bins of 0.01 LU (from -70 to +30 LUFS) with
/// the sum of their mean squares per bin. Two Fenwick trees
/// answer the integrated loudness and the loudness-range percentiles in O(log bins), so the cost
/// per block is the same in the eighth hour as in the first minute. The storage (about 240 KiB)
/// is allocated at construction; `add` and the queries never allocate.
///
/// Precision: a percentile is the centre of its bin (within 0.005 LU of the sorted value); the
/// integrated loudness sums exact mean squares; both decide the relative gates per bin.

#include <cstdint>
#include <vector>

namespace vantor::lufs_meter {

class GatedBlocks {
public:
    static constexpr double kLowest = -70.0, kHighest = 30.0, kBinWidth = 0.01;

    GatedBlocks();

    /// Adds one block by its mean square and loudness (LUFS, above the absolute gate).
    void add(double mean_square, double loudness) noexcept;

    [[nodiscard]] std::uint64_t count() const noexcept { return total_count_; }

    /// Mean of the mean squares of the blocks louder than `threshold` LUFS; 0 when none is.
    [[nodiscard]] double mean_square_above(double threshold) const noexcept;

    /// How many blocks are not louder than `threshold` LUFS: the ascending index of the quietest
    /// block that `mean_square_above` counts.
    [[nodiscard]] std::uint64_t count_at_or_below(double threshold) const noexcept;

    /// Loudness of the block at `index` (0-based) of the ascending order; index < count().
    [[nodiscard]] double loudness_at(std::uint64_t index) const noexcept;

    [[nodiscard]] double mean_square() const noexcept;

private:
    [[nodiscard]] std::size_t bin_of(double loudness) const noexcept;
    [[nodiscard]] std::size_t first_bin_above(double threshold) const noexcept;
    [[nodiscard]] double centre_of(std::size_t bin) const noexcept;
    [[nodiscard]] std::uint64_t count_below(std::size_t bin) const noexcept;
    [[nodiscard]] double sum_below(std::size_t bin) const noexcept;

    std::vector<std::uint64_t> count_tree_;  // Fenwick, 1-based
    std::vector<double> sum_tree_;
    std::size_t top_bit_ = 1;
    std::uint64_t total_count_ = 0;
    double total_sum_ = 0;
};

}  // namespace vantor::lufs_meter
