#pragma once
/// The reply of the two analysing commands: the stored form of the record with the time and
/// the source of the analysis, which the page keeps with the song as it stands.

#include <span>
#include <string>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/tonalis-engine/record.hpp"

namespace vantor::commands {

inline constexpr std::string_view kSourceLocalFile = "local_file";
inline constexpr std::string_view kSourceYoutubeCapture = "youtube_capture";

/// Adds "analyzed_at" (UTC text, now) and "source" in key order, and appends `extra_warnings`
/// after the record's own warnings.
[[nodiscard]] json::Value build_analysis_result(const tonalis_engine::TonalisAnalysis& record, std::string_view source,
                                                std::span<const std::string> extra_warnings = {});

}  // namespace vantor::commands
