#pragma once
/// The song library's records that only the commands answer (JSON, snake_case fields), as
/// `record_table.hpp` declares them.

#include "vantor/base/json.hpp"
#include "vantor/melodex-bridge/records.hpp"

namespace vantor::commands::records {

[[nodiscard]] json::Value melodex_stats(const melodex_bridge::MelodexStats& stats);

}  // namespace vantor::commands::records
