#pragma once
/// The song library's records that only the commands answer (JSON, snake_case fields).
///
///   MelodexStats  {total_songs, genre_counts [{genre, label, count}]}

#include "vantor/base/json.hpp"
#include "vantor/melodex-bridge/records.hpp"

namespace vantor::commands::records {

[[nodiscard]] json::Value melodex_stats(const melodex_bridge::MelodexStats& stats);

}  // namespace vantor::commands::records
