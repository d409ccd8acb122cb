#include "vantor/audio-engine/blocks/output_block.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "vantor/audio-engine/dsp/soft_clip.hpp"
#include "vantor/base/realtime_log.hpp"

namespace vantor::audio {
namespace {

constexpr log::RealtimeTarget kLog{"audio_engine::stream::output_proc"};
log::EveryNth bgm_misses{100};

enum Meter : std::size_t { kVocal = 0, kKaraoke = 2, kBgm = 4, kMaster = 6 };

struct RmsPeak {
    float rms = 0, peak = 0;
};

RmsPeak measure(const float* x, std::size_t n, float gain = 1.0f) noexcept {
    if (n == 0) return {};
    double sum = 0;
    float peak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float y = x[i] * gain;
        sum += static_cast<double>(y) * y;
        peak = std::max(peak, std::fabs(y));
    }
    return {static_cast<float>(std::sqrt(sum / static_cast<double>(n))), peak};
}

void publish(AudioSessionStats& stats, Meter meter, RmsPeak v) noexcept {
    stats.level(meter).store(v.rms);
    stats.level(meter + 1).store(v.peak);
}

void scale(float* x, std::size_t n, float gain) noexcept {
    if (is_unity(gain)) return;
    for (std::size_t i = 0; i < n; ++i) x[i] *= gain;
}

void add_scaled(float* to, const float* from, std::size_t n, float gain) noexcept {
    for (std::size_t i = 0; i < n; ++i) to[i] += from[i] * gain;
}

void apply_gate_controls(OutputProcessContext& c) noexcept {
    if (c.shared.gate_control->toggle_request.exchange(false)) c.gate.toggle_lock();
    c.shared.gate_control->pending.try_with([&](std::optional<gate::GateConfig>& pending) {
        if (pending) c.gate.set_config(*pending);
        pending.reset();
        return true;
    });
}

void run_send(OutputProcessContext& c, const SharedChain& chain, float level, bool pre_insert, float& previous,
              float* block, float* out, std::size_t n, bool& active) noexcept {
    active = false;
    bool locked = chain
                      ->try_with([&](plugins::EffectChain& fx) {
                          float target = fx.empty() ? 0.0f : level;
                          active = previous > 0 || target > 0;
                          if (active) {
                              std::memcpy(block, pre_insert ? c.dry.data() : out, n * sizeof(float));
                              float step = (target - previous) / static_cast<float>(n);
                              for (std::size_t i = 0; i < n; ++i) block[i] *= previous + static_cast<float>(i) * step;
                              if (!fx.empty()) fx.process(block, n);
                              for (std::size_t i = 0; i < n; ++i) out[i] += block[i];
                          }
                          previous = target;
                          return true;
                      })
                      .has_value();
    if (!locked) active = false;
}

/// Steps 13 to 18 of the mix: the karaoke bus and the BGM strip. Returns whether the player's
/// lock was taken (the monitor's backing is only sent when it was).
bool mix_backing(OutputProcessContext& c, float* out, std::size_t n) noexcept {
    const MixerParams& m = *c.shared.mixer;
    AudioSessionStats& stats = *c.shared.stats;
    float* bus = c.karaoke.data();
    float* bgm = c.bgm_block.data();
    std::fill_n(bus, n, 0.0f);
    bool taken = c.shared.bgm
                     ->try_with([&](BackingSlot& slot) {
                         std::fill_n(bgm, n, 0.0f);
                         if (slot.player) slot.player->fill_buffer(bgm, n);
                         return true;
                     })
                     .has_value();
    if (taken) {
        if (m.bgm_route_to_oke.load()) {
            add_scaled(bus, bgm, n, 1.0f);
            publish(stats, kBgm, {});
        } else if (m.muted_of(Channel::Bgm)) {
            publish(stats, kBgm, {});
        } else {
            float g = m.volume_of(Channel::Bgm);
            publish(stats, kBgm, measure(bgm, n, g));
            add_scaled(out, bgm, n, g);
        }
    } else {
        std::uint32_t misses = 0;
        if (bgm_misses.admit(misses)) kLog.warn("BGM try_lock failed ({} times)", misses);
    }
    // The YouTube reader, the pitch shifter and the normaliser take their turn on the bus here.
    if (m.muted_of(Channel::Karaoke)) {
        publish(stats, kKaraoke, {});
        c.karaoke_level_db = -120;
    } else {
        float g = m.volume_of(Channel::Karaoke);
        RmsPeak level = measure(bus, n, g);
        publish(stats, kKaraoke, level);
        c.karaoke_level_db = level.rms > 1e-6f ? 20.0f * std::log10(level.rms) : -120.0f;
        add_scaled(out, bus, n, g);
    }
    return taken;
}

/// The separate monitor device's backing: karaoke or BGM plus the send returns, before the
/// master fader, which the monitor block applies.
void feed_monitor(OutputProcessContext& c, std::size_t n, bool send1_active, bool send2_active) noexcept {
    const MixerParams& m = *c.shared.mixer;
    float* feed = c.monitor_feed.data();
    std::fill_n(feed, n, 0.0f);
    if (!m.muted_of(Channel::Master)) {
        bool to_oke = m.bgm_route_to_oke.load();
        if (!m.muted_of(Channel::Karaoke) && to_oke) {
            add_scaled(feed, c.karaoke.data(), n, m.volume_of(Channel::Karaoke));
        } else if (!to_oke && !m.muted_of(Channel::Bgm)) {
            add_scaled(feed, c.bgm_block.data(), n, m.volume_of(Channel::Bgm));
        }
        if (send1_active) add_scaled(feed, c.send1_block.data(), n, 1.0f);
        if (send2_active) add_scaled(feed, c.send2_block.data(), n, 1.0f);
    }
    c.monitor_bgm.push(feed, n);
}

void limit(OutputProcessContext& c, MasterLimiter& limiter, float* x, std::size_t n, bool record) noexcept {
    const MixerParams& m = *c.shared.mixer;
    if (m.limiter_enabled.load()) {
        float gr = limiter.process(x, n, m.limiter_ceiling.load(), m.limiter_threshold.load(), c.sample_rate);
        if (record) c.shared.mixer->limiter_gr_db.store(gr);
    } else {
        soft_clip(x, n);
        if (record) c.shared.mixer->limiter_gr_db.store(0.0f);
    }
}

void mix_piece(OutputProcessContext& c, float* out, std::size_t n) noexcept {
    const MixerParams& m = *c.shared.mixer;
    AudioSessionStats& stats = *c.shared.stats;
    const std::size_t frames = n / 2;

    apply_gate_controls(c);
    if (c.input_bridge.read(c.main_input, out, n).short_read) stats.count(Counter::main_input_underrun);

    double energy = 0;
    for (std::size_t i = 0; i < n; ++i) energy += static_cast<double>(out[i]) * out[i];
    float level = n == 0 ? 0.0f : static_cast<float>(std::sqrt(energy / static_cast<double>(n)));
    c.gate.update(level, std::numeric_limits<float>::max(), static_cast<std::uint32_t>(frames));
    c.shared.gate_status->pack(c.gate.status());

    if (m.muted_of(Channel::Vocal)) {
        std::fill_n(out, n, 0.0f);
    } else {
        scale(out, n, m.volume_of(Channel::Vocal));
    }
    std::memcpy(c.dry.data(), out, n * sizeof(float));
    c.shared.insert->try_with([&](plugins::EffectChain& fx) {
        fx.process(out, n);
        return true;
    });
    // The vocal leveller joins here, fed with the karaoke level of the previous block.
    publish(stats, kVocal, measure(out, n));
    std::memcpy(c.processed.data(), out, n * sizeof(float));

    const bool sends = m.sends_active.load();
    bool send1_active = false, send2_active = false;
    run_send(c, c.shared.send1, sends ? m.send1_level.load() : 0.0f, m.send1_pre_insert.load(), c.send1_previous,
             c.send1_block.data(), out, n, send1_active);
    run_send(c, c.shared.send2, sends ? m.send2_level.load() : 0.0f, m.send2_pre_insert.load(), c.send2_previous,
             c.send2_block.data(), out, n, send2_active);

    const bool vocal_removed = c.routing.single_stream && !c.routing.output_is_cable && !stats.monitor_vocal.load();
    if (vocal_removed) {
        for (std::size_t i = 0; i < n; ++i) out[i] -= c.processed[i];
    }

    bool bgm_taken = mix_backing(c, out, n);
    if (bgm_taken && c.monitor_bgm && !c.routing.single_stream) feed_monitor(c, n, send1_active, send2_active);

    const bool master_muted = m.muted_of(Channel::Master);
    const float master = master_muted ? 0.0f : m.volume_of(Channel::Master);
    if (master_muted) {
        std::fill_n(out, n, 0.0f);
    } else {
        scale(out, n, master);
    }

    // With the voice taken out of the local output, the broadcast puts it back: limited and
    // measured on its own, so the stream keeps the ceiling and its loudness includes the voice.
    float* broadcast = out;
    if (vocal_removed) {
        broadcast = c.broadcast.data();
        for (std::size_t i = 0; i < n; ++i) broadcast[i] = out[i] + c.processed[i] * master;
        limit(c, c.broadcast_limiter, broadcast, n, false);
    }
    limit(c, c.limiter, out, n, true);
    publish(stats, kMaster, measure(broadcast, n));
    stats.set_loudness(c.meter.process(broadcast, n));

    const bool output_muted = m.main_output_muted.load();
    if (c.bus) {
        if (output_muted) {
            std::fill_n(c.broadcast.data(), n, 0.0f);
            broadcast = c.broadcast.data();
        }
        c.bus->try_with([&](BroadcastBus& sinks) {
            sinks.write(broadcast, n);
            return true;
        });
    }
    if (output_muted && (!c.routing.single_stream || c.routing.output_is_cable)) std::fill_n(out, n, 0.0f);
}

}  // namespace

OutputProcessContext::OutputProcessContext(OutputShared s, const gate::GateConfig& gate_config, std::uint32_t rate,
                                           std::size_t max_block_frames, OutputRouting r, RingReader input,
                                           const BridgePlan& input_plan, RingWriter monitor, SharedBus b)
    : shared(std::move(s)),
      gate(gate_config, rate),
      sample_rate(rate),
      routing(r),
      main_input(std::move(input)),
      input_bridge(input_plan),
      monitor_bgm(std::move(monitor)),
      bus(std::move(b)),
      meter(rate) {
    for (auto* scratch :
         {&dry, &processed, &send1_block, &send2_block, &karaoke, &bgm_block, &monitor_feed, &broadcast}) {
        scratch->assign(2 * max_block_frames, 0.0f);
    }
}

void process_output_block(OutputProcessContext& context, float* out, std::size_t count) noexcept {
    const std::size_t piece = context.dry.size();
    for (std::size_t at = 0; at < count; at += piece) mix_piece(context, out + at, std::min(piece, count - at));
}

}  // namespace vantor::audio
