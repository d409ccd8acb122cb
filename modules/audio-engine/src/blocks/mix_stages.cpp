/*
 * Does the signal work of one output piece on buffers that the context owns. Effect chains, the
 * backing player and the ensemble engine are reached through try_with, so a lock held elsewhere
 * costs a skipped stage and not a stalled audio thread. The order of calls matters: mix_backing
 * fills the karaoke, BGM and collabo buffers that feed_monitor and run_collabo read afterwards,
 * and feed_monitor also reads what run_send left in the send buffers.
 */
#include "mix_stages.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vantor/audio-engine/dsp/soft_clip.hpp"
#include "vantor/base/dsp/decibels.hpp"
#include "vantor/base/dsp/sound_samples.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::audio_engine::stages {
namespace {
constexpr log::RealtimeTarget kLog{"audio_engine::stream::output_proc"};
log::EveryNth bgm_misses{100};
}  // namespace

RmsPeak measure(dsp::ConstStereoBlock x, float gain) noexcept {
    if (x.empty()) return {};
    double sum = 0;
    float peak = 0;
    for (const float sample : x.interleaved()) {
        // The gain is applied only to the reading, never to the samples: +0.5 and -0.5 at gain 2
        // read as RMS 1 and peak 1.
        float y = sample * gain;
        sum += static_cast<double>(y) * y;
        peak = std::max(peak, std::fabs(y));
    }
    return {static_cast<float>(std::sqrt(sum / static_cast<double>(x.samples()))), peak};
}

// A meter's enum value is the index of its RMS slot and the next slot holds its peak, hence the
// steps of two: kKaraoke writes levels 2 and 3. A new meter must keep that spacing.
void publish(AudioSessionStats& stats, Meter meter, RmsPeak v) noexcept {
    stats.level(meter).store(v.rms);
    stats.level(meter + 1).store(v.peak);
}

void scale(dsp::StereoBlock x, float gain) noexcept {
    if (dsp::is_unity(gain)) return;
    for (float& sample : x.interleaved()) sample *= gain;
}

// The length comes from `to` alone, so `from` must hold at least as many samples; this is not
// checked.
void add_scaled(dsp::StereoBlock to, dsp::ConstStereoBlock from, float gain) noexcept {
    const std::size_t n = to.samples();
    float* const into = to.data();
    const float* const source = from.data();
    for (std::size_t i = 0; i < n; ++i) into[i] += source[i] * gain;
}

bool run_send(OutputProcessContext& c, std::size_t which, float level, bool pre_insert, float& previous,
              dsp::StereoBlock send, dsp::StereoBlock out) noexcept {
    const std::size_t n = out.samples();
    float* const block = send.data();
    const SharedChain& chain = which == 1 ? c.shared.send1 : c.shared.send2;
    auto sounded = chain->try_with([&](vst3_host::EffectChain& fx) {
        // An empty chain aims for 0: the first piece after its effects are gone still adds a
        // fading copy, later ones add nothing.
        float target = fx.empty() ? 0.0f : level;
        // Either end of the ramp above 0 keeps the send running, so the piece that fades to 0 is
        // still heard in full.
        bool active = previous > 0 || target > 0;
        if (active) {
            std::memcpy(block, pre_insert ? c.dry.data() : out.data(), n * sizeof(float));
            // The ramp stops one step short of the target and the next piece starts exactly on it,
            // so there is no jump at the seam: from 0 to 1 over 4 samples gives 0, 0.25, 0.5,
            // 0.75, then 1.
            float step = (target - previous) / static_cast<float>(n);
            for (std::size_t i = 0; i < n; ++i) block[i] *= previous + static_cast<float>(i) * step;
            if (!fx.empty()) fx.process(send);
            c.shared.stats->auto_bypassed_slots[which].store(fx.auto_bypassed());
            // Added at unity because the level was already applied ahead of the effects.
            add_scaled(out, send, 1.0f);
        }
        previous = target;
        return active;
    });
    // No value means the lock was not taken. Reporting the send as silent keeps feed_monitor from
    // adding a buffer that still holds an earlier piece.
    return sounded.value_or(false);
}

// The bus carries the YouTube audio and, when routed there, the BGM; it passes pitch shift,
// normalizer and karaoke fader in that order. BGM that is not routed there skips the first two and
// has a fader and meter of its own.
bool mix_backing(OutputProcessContext& c, dsp::StereoBlock out, bool collabo) noexcept {
    const MixerParams& m = *c.shared.mixer;
    AudioSessionStats& stats = *c.shared.stats;
    const std::size_t n = out.samples();
    const dsp::StereoBlock bus{c.karaoke.data(), out.frames()};
    const dsp::StereoBlock bgm{c.bgm_block.data(), out.frames()};
    const dsp::StereoBlock collabo_oke{c.collabo_oke.data(), out.frames()};
    std::fill_n(bus.data(), n, 0.0f);
    bool taken = c.shared.bgm
                     ->try_with([&](BackingSlot& slot) {
                         // With no player loaded the buffer must hold silence, not the previous
                         // piece.
                         std::fill_n(bgm.data(), n, 0.0f);
                         if (slot.player) slot.player->fill_buffer(bgm);
                         dsp::scrub(bgm.data(), n);  // a float file may hold anything
                         return true;
                     })
                     .has_value();
    if (taken) {
        if (m.bgm_route_to_oke.load()) {
            add_scaled(bus, bgm, 1.0f);
            // Routed to the bus, the BGM is counted by the karaoke meter, so its own meter reads
            // zero.
            publish(stats, kBgm, {});
        } else if (m.muted_of(Channel::Bgm)) {
            publish(stats, kBgm, {});
        } else {
            float g = m.volume_of(Channel::Bgm);
            publish(stats, kBgm, measure(bgm, g));
            add_scaled(out, bgm, g);
            if (collabo) add_scaled(collabo_oke, bgm, g);
        }
    } else {
        // This piece then goes out without BGM and its meter keeps the last reading, while the bus
        // is still processed below.
        std::uint32_t misses = 0;
        if (bgm_misses.admit(misses)) kLog.warn("BGM try_lock failed ({} times)", misses);
    }
    if (c.shared.youtube && c.shared.youtube->running.load(std::memory_order_relaxed)) {
        c.youtube_reader.read(*c.shared.youtube, stats, bus);
        dsp::scrub(bus.data(), n);  // the player's page sends what it decodes
    }
    if (const PitchParams* pitch = c.shared.pitch.get()) {
        auto method = pitch->method.load() == 0 ? oke_pitch::PitchMethod::two_tap : oke_pitch::PitchMethod::wsola;
        oke_pitch::PitchShifter& shifter = c.pitch_shifter;
        dsp::process_soundly(
            bus, [&] { shifter.process(bus, {pitch->semitones.load(), method}); }, [&] { shifter.reset(); });
    }
    if (c.normalizer) {
        auto& normalizer = *c.normalizer;
        dsp::process_soundly(bus, [&] { normalizer.process(bus); }, [&] { normalizer.reset(); });
    }
    if (m.muted_of(Channel::Karaoke)) {
        publish(stats, kKaraoke, {});
        // The leveler reads this in the next piece, so a muted karaoke must count as silence there
        // instead of keeping its last level.
        c.karaoke_level_db = -120;
    } else {
        float g = m.volume_of(Channel::Karaoke);
        RmsPeak level = measure(bus, g);
        publish(stats, kKaraoke, level);
        // 1e-6 is itself -120 dB, so the floor joins on without a step and log10 never sees zero.
        // An RMS of 0.1 gives -20 dB.
        c.karaoke_level_db = level.rms > 1e-6f ? 20.0f * std::log10(level.rms) : -120.0f;
        add_scaled(out, bus, g);
        if (collabo) add_scaled(collabo_oke, bus, g);
    }
    return taken;
}

void run_collabo(OutputProcessContext& c, dsp::StereoBlock out) noexcept {
    if (!c.shared.collabo_engine) return;
    const std::uint32_t rate = c.shared.stats->sample_rate.load();
    c.shared.collabo_engine->try_with([&](CollaboSlot& engine) {
        if (engine && engine->sample_rate() == rate) {
            // The voice sent is the copy saved before the sends ran, so their returns are not part
            // of it.
            engine->process({c.processed.data(), out.frames()}, {c.collabo_oke.data(), out.frames()}, out);
        }
        return true;
    });
}

void feed_monitor(OutputProcessContext& c, std::size_t frames, bool send1_active, bool send2_active) noexcept {
    const MixerParams& m = *c.shared.mixer;
    const dsp::StereoBlock feed{c.monitor_feed.data(), frames};
    auto piece = [frames](const std::vector<float>& scratch) { return dsp::ConstStereoBlock{scratch.data(), frames}; };
    std::fill_n(feed.data(), feed.samples(), 0.0f);
    if (!m.muted_of(Channel::Master)) {
        bool to_oke = m.bgm_route_to_oke.load();
        if (!m.muted_of(Channel::Karaoke) && to_oke) {
            // The karaoke and BGM buffers hold the sound before their faders, since mix_backing
            // scales only while adding, so the fader is applied again here.
            add_scaled(feed, piece(c.karaoke), m.volume_of(Channel::Karaoke));
        } else if (!to_oke && !m.muted_of(Channel::Bgm)) {
            add_scaled(feed, piece(c.bgm_block), m.volume_of(Channel::Bgm));
        }
        if (send1_active) add_scaled(feed, piece(c.send1_block), 1.0f);
        if (send2_active) add_scaled(feed, piece(c.send2_block), 1.0f);
    }
    // Pushed even when everything is muted: the monitor's reader needs a full piece each time, or
    // it would run short and prime again.
    c.monitor_bgm.push(feed.data(), feed.samples());
}

void limit(OutputProcessContext& c, MasterLimiter& limiter, dsp::StereoBlock x, bool record) noexcept {
    const MixerParams& m = *c.shared.mixer;
    if (m.limiter_enabled.load()) {
        float gr = limiter.process(x, m.limiter_ceiling.load(), m.limiter_threshold.load(), c.sample_rate);
        // Two limiters may run in one piece but there is one reading, so only the local output's
        // call records.
        if (record) c.shared.mixer->limiter_gr_db.store(gr);
    } else {
        soft_clip(x);
        // Zero is stored so that the display does not hold the last reduction after the limiter is
        // switched off.
        if (record) c.shared.mixer->limiter_gr_db.store(0.0f);
    }
}

}  // namespace vantor::audio_engine::stages
