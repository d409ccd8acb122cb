#pragma once
/// The one entry of the analysis: a mono signal in, a complete `TonalisAnalysis` out.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/tonalis-engine/record.hpp"

namespace vantor::tonalis_engine {

/// Rate of the signals the analysis is tuned for (files are decoded to it, captures made at it).
inline constexpr std::uint32_t kAnalysisRate = 22050;

namespace warning {
inline constexpr std::string_view kShortSignal = "音源が短いため解析精度が下がる可能性があります";
inline constexpr std::string_view kNoTempo = "BPM を推定できませんでした";
inline constexpr std::string_view kNoKey = "キーを推定できませんでした";
inline constexpr std::string_view kAllNoChord = "音程のある音が検出できませんでした (全区間 N.C.)";
}  // namespace warning

/// Features, tempo, chords and key of `samples`, in that order. Never fails: what it cannot find
/// becomes a neutral value and a warning. Pure apart from the key-score dump (DUMP_KEY_SCORES);
/// any number of analyses may run at once. About 0.3 s of work per 15 minutes of 22,050 Hz audio;
/// holds the features (some 2.5 MB for 15 minutes) besides the samples.
[[nodiscard]] TonalisAnalysis tonalis_analyze(std::span<const float> samples, std::uint32_t sample_rate);

struct FileAnalysis {
    TonalisAnalysis record;
    bool truncated = false;                 ///< only the first 15 minutes were analysed
    bool silenced_invalid_samples = false;  ///< NaN or infinite samples were analysed as silence
};

/// Decodes a local file (`decode_audio_file`) and analyses it: the blocking work of a file
/// analysis. Fails with the decoder's user-facing message. Decodes on a thread of its own while
/// the calling one analyses, and holds the features and a few batches of samples, never the
/// decoded samples whole; the record is `tonalis_analyze`'s of them.
[[nodiscard]] Result<FileAnalysis> analyze_file(const std::filesystem::path& path);

/// The stored form: every member present, objects sorted by key at every level, numbers as the
/// 32-bit values widened to double, non-finite ones as null.
[[nodiscard]] json::Value to_json(const TonalisAnalysis& analysis);

}  // namespace vantor::tonalis_engine
