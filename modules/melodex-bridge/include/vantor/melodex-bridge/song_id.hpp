#pragma once
/// Song ids: UUID version 7 texts (RFC 9562), 36 lower-case characters. The 12 bits after the
/// version hold the standard's counter within the millisecond, so that the ids of one run
/// increase in the order made, across threads, also when the clock steps back.

#include <cstdint>
#include <string>

namespace vantor::melodex_bridge {

/// Thread-safe; never fails. Should the random source fail, the random bits are zero: the
/// timestamp and counter alone still keep the ids of this run unique and increasing.
[[nodiscard]] std::string new_song_id();

/// The id for a given moment and counter state, for tests: `unix_ms` in the first 48 bits.
[[nodiscard]] std::string format_uuid_v7(std::uint64_t unix_ms, std::uint16_t counter, std::uint64_t random62);

}  // namespace vantor::melodex_bridge
