/*
 * Starts from the record's own JSON form and edits that JSON in place, so the record is never
 * changed. Two members are put in at their sorted place, and the extra warnings then go onto the
 * end of the list that the record produced.
 */
#include "commands/analysis_result.hpp"

#include <algorithm>

#include "vantor/melodex-bridge/operations.hpp"
#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::commands {
namespace {

/// The stored record's objects are sorted by key; a member added to one keeps it so.
void set_in_order(json::Object& members, std::string key, json::Value value) {
    // The binary search holds only while the members are already sorted; a key that exists is
    // overwritten, so no name appears twice.
    auto at = std::lower_bound(members.begin(), members.end(), key,
                               [](const auto& member, const std::string& k) { return member.first < k; });
    if (at != members.end() && at->first == key) {
        at->second = std::move(value);
    } else {
        members.emplace(at, std::move(key), std::move(value));
    }
}

}  // namespace

json::Value build_analysis_result(const tonalis_engine::TonalisAnalysis& record, std::string_view source,
                                  std::span<const std::string> extra_warnings) {
    json::Value result = tonalis_engine::to_json(record);
    json::Object& members = result.as_object();
    set_in_order(members, "analyzed_at", json::Value(melodex_bridge::now_timestamp()));
    set_in_order(members, "source", json::Value(std::string(source)));
    // Looked up after both insertions, since those may move the members and leave an earlier
    // iterator dangling.
    auto warnings = std::find_if(members.begin(), members.end(), [](const auto& m) { return m.first == "warnings"; });
    if (warnings != members.end() && warnings->second.is_array()) {
        for (const std::string& text : extra_warnings) warnings->second.as_array().emplace_back(text);
    }
    return result;
}

}  // namespace vantor::commands
