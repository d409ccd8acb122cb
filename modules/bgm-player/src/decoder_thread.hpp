#pragma once
/// The body of a track's decoder thread: opens the file (the load that started the thread has
/// answered already, however long the file's header takes to read), decodes packet by packet,
/// converts to interleaved stereo at the player's rate, and pushes into the ring, waiting in 5 ms
/// sleeps while it is full. It carries out seeks, loops back to the loop-in point, and ends on
/// `stop_decoder`, on 50 consecutive errors, or when a whole pass from the start or the loop-in
/// point yields nothing. With looping off it stays after the end of the file, idle, until a seek
/// or `stop_decoder`.

#include <filesystem>
#include <memory>

#include "vantor/audio-engine/ring.hpp"
#include "vantor/audio-file/decoder.hpp"
#include "vantor/bgm-player/bgm_shared.hpp"
#include "vantor/bgm-player/track_ring.hpp"

namespace vantor::bgm_player {

struct DecoderStart {
    std::filesystem::path path;  ///< opened by the thread, and again when the pre-scan cannot return
    std::uint32_t engine_rate = 48000;
    double loop_in_sec = 0, loop_out_sec = 0;
    audio_engine::RingWriter writer;
    std::shared_ptr<BgmShared> shared;
    SharedTrackRing ring_slot;
};

/// Runs on the new thread; logs what ends it and never throws. A file that cannot be opened ends
/// it with "BGM decode thread error: {}" and leaves the player silent.
void run_decoder(DecoderStart start) noexcept;

}  // namespace vantor::bgm_player
