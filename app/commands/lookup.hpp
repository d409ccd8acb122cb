#pragma once
/// Finding a command by its name without allocating or copying: the names are grouped by length
/// at compile time, so a call compares its name only with the few names of the same length.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "commands/table.hpp"

namespace vantor::commands {

inline constexpr std::size_t kLongestName = [] {
    std::size_t longest = 0;
    for (const auto& command : kCommands) longest = std::max(longest, command.name.size());
    return longest;
}();

namespace detail {

struct NameIndex {
    /// Positions in `kCommands`, ordered by name length, then by name.
    std::array<std::uint16_t, kCommands.size()> by_length{};
    /// by_length[first[n] .. first[n + 1]) are the commands whose name has n bytes.
    std::array<std::uint16_t, kLongestName + 2> first{};
};

consteval NameIndex make_name_index() {
    NameIndex index;
    for (std::size_t i = 0; i < kCommands.size(); ++i) index.by_length[i] = static_cast<std::uint16_t>(i);
    std::sort(index.by_length.begin(), index.by_length.end(), [](std::uint16_t a, std::uint16_t b) {
        const auto& x = kCommands[a].name;
        const auto& y = kCommands[b].name;
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    std::size_t position = 0;
    for (std::size_t length = 0; length <= kLongestName + 1; ++length) {
        while (position < kCommands.size() && kCommands[index.by_length[position]].name.size() < length) ++position;
        index.first[length] = static_cast<std::uint16_t>(position);
    }
    for (std::size_t i = 1; i < kCommands.size(); ++i) {
        if (kCommands[index.by_length[i - 1]].name == kCommands[index.by_length[i]].name) {
            throw "a command name is declared twice";
        }
    }
    return index;
}

inline constexpr NameIndex kNameIndex = make_name_index();

}  // namespace detail

/// The position of `name` in `kCommands`; compared byte for byte, case-sensitively.
[[nodiscard]] constexpr std::optional<std::size_t> find_command(std::string_view name) noexcept {
    if (name.size() > kLongestName) return std::nullopt;
    const auto& index = detail::kNameIndex;
    for (std::size_t i = index.first[name.size()]; i < index.first[name.size() + 1]; ++i) {
        if (kCommands[index.by_length[i]].name == name) return index.by_length[i];
    }
    return std::nullopt;
}

}  // namespace vantor::commands
