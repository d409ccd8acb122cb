/*
 * Smooths the microphone level and drives a four-state machine from it, one update per audio
 * block. Voice leads from Idle or Break to Playing, and its loss from Playing to Break; a Break
 * falls to Idle when the silence or the song's remaining time reaches its limit. Locking sets this
 * aside and later returns to the saved state. Times are counted in frames and turned into seconds
 * for comparison.
 */
#include "vantor/gate-engine/break_gate.hpp"

#include <algorithm>

#include "vantor/base/realtime_log.hpp"

namespace vantor::gate_engine {
namespace {
constexpr log::RealtimeTarget kLog{"gate_engine"};

float at_least(float value, float low) noexcept {
    return value >= low ? value : low;  // NaN fails the comparison
}
}  // namespace

GateConfig within_range(const GateConfig& config) noexcept {
    GateConfig c = config;
    c.max_break_sec = at_least(c.max_break_sec, 0);
    c.remaining_threshold_sec = at_least(c.remaining_threshold_sec, 0);
    c.energy_threshold = at_least(c.energy_threshold, 0);
    c.energy_smoothing = std::min(at_least(c.energy_smoothing, 0), 1.0f);
    c.max_lock_sec = at_least(c.max_lock_sec, 0);
    return c;
}

std::string_view state_name(GateState state) noexcept {
    switch (state) {
        case GateState::Playing:
            return "Playing";
        case GateState::Break:
            return "Break";
        case GateState::Locked:
            return "Locked";
        case GateState::Idle:
            break;
    }
    return "Idle";
}

void BreakGate::smooth(float energy) noexcept {
    // With the default weight of 0.95, a steady energy of 0.1 gives 0.005, 0.00975, 0.0143 and
    // 0.0185, so the threshold of 0.015 is passed in the fourth block.
    smoothed_energy_ = smoothed_energy_ * config_.energy_smoothing + energy * (1.0f - config_.energy_smoothing);
}

float BreakGate::seconds(std::uint64_t frames) const noexcept {
    // A rate of zero gives zero seconds, so no positive time limit is ever reached.
    return sample_rate_ == 0 ? 0.0f : static_cast<float>(frames) / static_cast<float>(sample_rate_);
}

GateState BreakGate::update(float energy, float remaining_sec, std::uint32_t frames) noexcept {
    layers_ = {};
    const bool voice = [&] {
        // Locked freezes the level, so the gate resumes with the one it had when locked.
        if (state_ != GateState::Locked) smooth(energy);
        return smoothed_energy_ >= config_.energy_threshold;
    }();
    switch (state_) {
        case GateState::Idle:
            if (voice) {
                state_ = GateState::Playing;
                silence_frames_ = 0;
                kLog.debug("Gate: Idle → Playing (energy: {:.4})", smoothed_energy_);
            }
            break;
        case GateState::Playing:
            if (!voice) {
                state_ = GateState::Break;
                // The block that opens the Break is not counted as silence; counting starts with
                // the next.
                silence_frames_ = 0;
                kLog.debug("Gate: Playing → Break (energy: {:.4})", smoothed_energy_);
            } else {
                layers_.l3_phrase_guard = true;
            }
            break;
        case GateState::Break: {
            silence_frames_ += frames;
            float silence = seconds(silence_frames_);
            if (voice) {
                state_ = GateState::Playing;
                silence_frames_ = 0;
                layers_.l3_phrase_guard = true;
                kLog.debug("Gate: Break → Playing (phrase detected)");
                break;
            }
            // Both conditions must hold for the Break to last. With the defaults, 20 s of silence
            // with 60 s left holds; 30 s of silence, or 15 s left, ends it. A NaN remaining time
            // fails the comparison and ends it too.
            if (remaining_sec > config_.remaining_threshold_sec) {
                layers_.l2_remaining_guard = true;
                if (silence < config_.max_break_sec) {
                    layers_.l1_break_guard = true;
                    break;
                }
            }
            state_ = GateState::Idle;
            silence_frames_ = 0;
            // Clearing the level means that a new start must build up from nothing.
            smoothed_energy_ = 0;
            kLog.debug("Gate: Break → Idle (silence: {:.1f}s, remaining: {:.1f}s)", silence, remaining_sec);
            break;
        }
        case GateState::Locked: {
            layers_.l4_manual_lock = true;
            lock_frames_ += frames;
            float locked = seconds(lock_frames_);
            if (locked >= config_.max_lock_sec) {
                layers_.l5_auto_timeout = true;
                // The silence count was not touched while locked, so a Break goes on from where it
                // stood.
                state_ = saved_state_;
                lock_frames_ = 0;
                kLog.info("Gate: Locked → {} (L5 auto-timeout after {:.0f}s)", state_name(state_), locked);
            }
            break;
        }
    }
    return state_;
}

void BreakGate::toggle_lock() noexcept {
    if (state_ == GateState::Locked) {
        state_ = saved_state_;
        lock_frames_ = 0;
        kLog.info("Gate: Unlocked → {}", state_name(state_));
    } else {
        // Saved from an unlocked state, so it can never be Locked itself.
        saved_state_ = state_;
        state_ = GateState::Locked;
        lock_frames_ = 0;
        kLog.info("Gate: {} → Locked", state_name(saved_state_));
    }
}

GateStatus BreakGate::status() const noexcept {
    return {seconds(silence_frames_), seconds(lock_frames_), smoothed_energy_, state_, layers_};
}

}  // namespace vantor::gate_engine
