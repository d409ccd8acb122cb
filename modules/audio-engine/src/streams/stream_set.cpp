/*
 * Turns a resolved plan into open audio streams, then starts, pauses, drops and reopens them. The
 * build joins an input, an output and an optional monitor context by rings: the microphone's
 * context writes the main and voice rings, the output's reads the main ring and writes the backing
 * ring, and the monitor's reads voice and backing. A duplex runs input and output in one callback
 * and leaves the build early; the other arrangements open separate streams. When a microphone or
 * monitor stream fails, its callback only lowers a shared link and raises a flag. `release_lost`
 * later closes the stream and records the name waited for, and `rejoin` opens it anew, doing
 * nothing unless a name is waiting.
 */
#include "vantor/audio-engine/streams/stream_set.hpp"

#include "arrangement.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/blocks/input_block.hpp"
#include "vantor/audio-engine/blocks/monitor_block.hpp"
#include "vantor/base/log.hpp"

namespace vantor::audio_engine {
namespace {

using audio_device::Api;
using audio_device::Stream;

constexpr log::Target kLog{"audio_engine::stream"};
constexpr log::Target kClockLog{"audio_engine::master_clock"};
/// A block size to plan rings and scratch for when the device chooses its own.
constexpr std::uint32_t kAssumedBlock = 1024;

/// The error callback of a stream whose loss must restart the pipeline.
audio_device::ErrorCallback restart_on_error(std::shared_ptr<AudioSessionStats> stats, std::string line_prefix,
                                             bool master_clock) {
    // The callback owns its prefix and a share of the statistics, so it can outlive the request it
    // was made from.
    return [stats = std::move(stats), prefix = std::move(line_prefix), master_clock](std::string_view what) {
        if (master_clock) {
            kClockLog.error("{}{}", prefix, what);
        } else {
            kLog.error("{}{}", prefix, what);
        }
        // Only a flag is raised here; nothing is closed or reopened inside the stream's own
        // callback.
        stats->stream_error.store(true);
        kLog.warn("[recovery] stream error → requesting pipeline restart");
    };
}

/// The singer's word on the microphone: the device waited for (none when none was named), or
/// that it plays.
void note_input_status(AudioSessionStats& stats, const std::string& device, bool playing) {
    (void)stats.input.with_even_if_poisoned([&](InputStatus& s) {
        // A name is kept only while it is waited for. "Mic A" with `playing` false gives device
        // "Mic A" and `lost` true; with `playing` true the device is cleared. An empty name with
        // `playing` false gives no device, yet `lost` is still true.
        s.device = playing || device.empty() ? std::nullopt : std::optional(device);
        s.lost = !playing;
    });
}

/// What a duplex stream's lost and returning ports mean: a silent microphone, or a monitor off
/// until its device returns. The clock and the broadcast go on either way.
audio_device::RouteCallback jack_route_watch(std::shared_ptr<AudioSessionStats> stats, std::string input,
                                             std::string monitor) {
    return [stats = std::move(stats), input = std::move(input), monitor = std::move(monitor)](
               audio_device::Direction side, bool present) {
        if (side == audio_device::Direction::input) {
            note_input_status(*stats, input, present);
            const std::string_view name = input.empty() ? std::string_view("the first microphone") : input;
            if (present) {
                kLog.info("Input back on {}", name);
            } else {
                kLog.warn("Input device lost: {} — the microphone is silent until it returns", name);
            }
            // The input side ends here, so a lost microphone never alters the monitor's record
            // below.
            return;
        }
        (void)stats->monitor.with_even_if_poisoned([&](MonitorResolution& m) {
            m.actual = present ? std::optional(monitor) : std::nullopt;
            m.mode = present ? "asio_integrated" : "off";
            m.fell_back = !present;
            m.reason = present ? std::nullopt : std::optional<std::string>("device_not_found");
        });
        if (present) {
            kLog.info("Monitor back on {}", monitor);
        } else {
            kLog.warn("Monitor device lost: {} — monitor off until it returns", monitor);
        }
    };
}

}  // namespace

// Closes the side streams first, then the main ones, and lets go of the bus last, so this set
// still holds the bus while the output callbacks are taken down. The order is written out so that
// it does not hang on the order in which the members are declared.
StreamSet::~StreamSet() {
    monitor_stream_.close();
    input_stream_.close();
    streams_.clear();
    bus_.reset();
}

// Returns a set whose streams are open but not yet started; `start()` does that. On each early
// error return the `unique_ptr` destroys the half-built set, and its destructor closes whatever
// was already opened.
Result<std::unique_ptr<StreamSet>> build_stream_set(const StreamRequest& r) {
    auto& backend = audio_device::backend(r.api);
    auto plan = streams::plan_streams(*r.config, backend, r.api);
    if (!plan) return tl::unexpected(plan.error());

    std::unique_ptr<StreamSet> set(new StreamSet());
    set->arrangement_ = plan->arrangement;
    set->sample_rate_ = r.sample_rate;
    set->buffer_frames_ = r.buffer_frames;
    set->stats_ = r.shared.stats;
    set->gate_control_ = std::make_shared<GateControl>();
    set->backend_ = &backend;
    set->requested_monitor_ = r.config->monitor_device;
    // Keeps the request as it was made, where 0 leaves the size to the device. `buffer_frames_`
    // may be overwritten below by the size a device reports, while a reopened stream asks for the
    // requested size again.
    set->requested_buffer_ = r.buffer_frames;
    // Without its device a named monitor waits, silent; the main output is never its stand-in.
    const bool monitor_waits = plan->monitor_missing && plan->arrangement == Arrangement::separate_streams;
    // In the master-clock arrangement the interface's output is the singer's monitor.
    const audio_device::DeviceInfo* heard =
        plan->monitor                                                                      ? &*plan->monitor
        : plan->arrangement != Arrangement::separate_streams && !plan->output.name.empty() ? &plan->output
                                                                                           : nullptr;
    // With separate streams and no monitor device `heard` is null, which gives an empty monitor
    // name and a rate of 0.
    set->devices_ = {plan->input.name, plan->output.name, heard != nullptr ? heard->name : std::string(),
                     plan->input.default_rate, heard != nullptr ? heard->default_rate : 0};
    r.shared.stats->sample_rate.store(r.sample_rate);
    // A negative level means nothing has been measured yet. `latency()` accepts only values from 0
    // up, so a reading left by an earlier start cannot enter its sum.
    r.shared.stats->input_ring_ms.store(-1.0f);
    r.shared.stats->cable_ring_ms.store(-1.0f);
    (void)r.shared.stats->monitor.with_even_if_poisoned([&](MonitorResolution& m) {
        m.requested = r.config->monitor_device;
        m.actual = heard != nullptr ? std::optional(heard->name) : std::nullopt;
        // The order of the tests matters for separate streams: a monitor that was found gives
        // "separate", one that was named but is missing gives "off", and only a start with none
        // named reaches "single_stream".
        m.mode = plan->arrangement == Arrangement::duplex         ? "asio_integrated"
                 : plan->arrangement == Arrangement::master_clock ? "integrated"
                 : plan->monitor                                  ? "separate"
                 : monitor_waits                                  ? "off"
                                                                  : "single_stream";
        m.fell_back = plan->monitor_missing;
        m.reason = plan->monitor_missing ? std::optional<std::string>("device_not_found") : std::nullopt;
    });
    (void)r.shared.stats->asio.with_even_if_poisoned([&](AsioStatus& a) {
        if (plan->arrangement != Arrangement::duplex) return;
        a.attempted = true;
        a.driver_name = std::string(backend.served_by());
        a.sample_rate = r.sample_rate;
        a.buffer_size = r.buffer_frames;
        a.input_channels = a.output_channels = 2;
        a.input_format = a.output_format = "Float32";
        a.format_supported = true;
    });
    // Used for planning only: a request of 0 plans for 1024 frames and a request of 256 for 256,
    // while the streams below are still opened with the requested value.
    const std::uint32_t block = r.buffer_frames != 0 ? r.buffer_frames : kAssumedBlock;
    // Master clock and duplex count as one clock whatever the devices are. Separate streams do so
    // only when input and output belong to the same interface.
    const bool one_clock =
        plan->arrangement != Arrangement::separate_streams || plan->input.interface_id == plan->output.interface_id;
    // A copy, so that this set's own gate control is attached without changing the caller's
    // request.
    OutputShared shared = r.shared;
    shared.gate_control = set->gate_control_;

    // Only these arrangements have a bus. With separate streams `bus_` stays null and is handed to
    // the output context that way.
    if (plan->arrangement != Arrangement::separate_streams) {
        set->bus_ = std::make_shared<Guarded<BroadcastBus>>();
        // The name is stored only when the sink really opened. An empty `cable_name_` later makes
        // `release_lost_cable` and `latency` pass the cable over, so a cable that failed at the
        // start is never waited for.
        if (streams::open_cable(r, plan->cable, plan->cable_api, set->bus_)) set->cable_name_ = *plan->cable;
    } else {
        (void)r.shared.stats->cable.with_even_if_poisoned([](CableStatus& s) { s = {}; });
    }

    // Both sides are planned with the same block size; the clock flag is what sets a ring within
    // one interface apart from a ring between two.
    BridgePlan input_plan = BridgePlan::for_blocks(block, block, r.sample_rate, one_clock);
    auto main_ring = make_ring(input_plan.ring_samples());
    // Without a monitor both pairs stay default-made, and their writers are still passed to the
    // input and output contexts below.
    RingPair voice_ring, backing_ring;
    std::shared_ptr<MonitorProcessContext> monitor;
    if (plan->monitor || monitor_waits) {
        // A device that is waited for is planned on a clock of its own.
        bool voice_clock = plan->monitor && plan->monitor->interface_id == plan->input.interface_id;
        // Each ring is judged by its own writer. A monitor on the output's interface, with the
        // microphone elsewhere, gives a shared clock for the backing ring and separate clocks for
        // the voice ring.
        bool backing_clock = plan->monitor && plan->monitor->interface_id == plan->output.interface_id;
        BridgePlan voice_plan = BridgePlan::for_blocks(block, block, r.sample_rate, voice_clock);
        BridgePlan backing_plan = BridgePlan::for_blocks(block, block, r.sample_rate, backing_clock);
        voice_ring = make_ring(voice_plan.ring_samples());
        backing_ring = make_ring(backing_plan.ring_samples());
        // Built even while the device is missing. The rings and contexts are then already joined,
        // and a later rejoin only has to open a stream on them.
        monitor = std::make_shared<MonitorProcessContext>(voice_ring.reader, backing_ring.reader, voice_plan,
                                                          backing_plan, r.shared.stats, r.shared.mixer, block);
        set->monitor_ = monitor;
        // One flag shared by the input context, the output context and the monitor's error
        // callback. It starts false while the device is waited for, and turns true once
        // `rejoin_monitor` has the stream playing.
        set->monitor_link_ = std::make_shared<Relaxed<bool>>(!monitor_waits);
        // Reading the configured name here relies on `monitor_missing` being set only when a
        // monitor was named.
        set->monitor_name_ = plan->monitor ? plan->monitor->name : *r.config->monitor_device;
        if (monitor_waits) {
            set->waiting_monitor_ = set->monitor_name_;
            kLog.warn("Monitor device not found: {} — monitor off until it returns", set->monitor_name_);
        }
    }
    auto input = std::make_shared<InputProcessContext>(main_ring.writer, voice_ring.writer, r.shared.stats,
                                                       r.shared.mixer, block);
    // Null when there is no monitor context, since the link is created only along with one.
    input->monitor_link = set->monitor_link_;
    // Created for every arrangement and true by default. It is lowered further down if the
    // microphone is missing and its stream is not opened.
    set->input_link_ = std::make_shared<Relaxed<bool>>(true);
    if (monitor) monitor->input_link = set->input_link_;
    // The first value asks whether a monitor context exists, not whether its device plays. A
    // monitor that is waited for therefore still counts, and its mix does not move to the main
    // output.
    OutputRouting routing{!monitor, plan->arrangement == Arrangement::separate_streams && plan->output.is_cable};
    if (plan->arrangement == Arrangement::separate_streams && !monitor) {
        kLog.info("Single-stream mode: monitor_vocal integrated into output callback");
    }
    auto output = std::make_shared<OutputProcessContext>(shared, r.gate_config, r.sample_rate, block, routing,
                                                         main_ring.reader, input_plan, backing_ring.writer, set->bus_);
    output->monitor_link = set->monitor_link_;
    output->input_link = set->input_link_;

    // Must be set before `note_input`, which reports this name as the device waited for.
    set->input_name_ = plan->input.name;
    if (plan->input_missing) {
        set->note_input(false);
        kLog.warn("Input device not found: {} — the voice is silent until it appears",
                  plan->input.name.empty() ? std::string_view("(none on this machine)") : plan->input.name);
    }
    const bool master = plan->arrangement == Arrangement::master_clock;
    if (plan->arrangement == Arrangement::duplex) {
        audio_device::DuplexConfig config{plan->input.name, plan->output.name, r.sample_rate, r.buffer_frames, true};
        // The server's clock runs without the ports, which are heard once they appear.
        config.input_waits = plan->input_missing;
        config.on_route = jack_route_watch(r.shared.stats, plan->input.name, plan->output.name);
        auto stream = backend.open_duplex(
            config,
            [input, output](const float* in, float* out, std::size_t frames) {
                // Samples are counted over two channels, so 256 frames make 512 samples. The input
                // block runs first, so that the output block of the same callback can already find
                // this block's voice in the main ring.
                process_input_block(*input, in, 2 * frames);
                process_output_block(*output, {out, frames});
            },
            restart_on_error(r.shared.stats, "[MasterClock] duplex stream error: ", true));
        if (!stream) {
            (void)r.shared.stats->asio.with_even_if_poisoned(
                [&](AsioStatus& a) { a.fail_reason = stream.error().message; });
            return tl::unexpected(stream.error());
        }
        // A size of 0 means the stream reports none, and the requested value stays. The rings and
        // contexts keep the block they were planned for either way.
        if (stream->buffer_frames() != 0) set->buffer_frames_ = stream->buffer_frames();
        (void)r.shared.stats->asio.with_even_if_poisoned([&](AsioStatus& a) {
            a.active = true;
            a.buffer_size = set->buffer_frames_;
        });
        // The duplex leaves here, before `input_` is set. That null pointer is how
        // `release_lost_input` knows there is no separate microphone stream to drop.
        set->streams_.push_back(std::move(*stream));
        return set;
    }

    if (master) {
        kClockLog.info("[MasterClock] building duplex on input '{}' (2ch) / output '{}' (2ch) @ {}Hz, buffer={}",
                       plan->input.name, plan->output.name, r.sample_rate,
                       r.buffer_frames != 0 ? fmt::format("Fixed({})", r.buffer_frames) : std::string("Default"));
    }
    // Both members must be set before `open_input()`, which copies them into its callbacks.
    set->input_ = input;
    set->input_on_master_clock_ = master;
    if (plan->input_missing) {
        // The link goes down and no stream is opened, so `start()` passes over the microphone.
        // With no name configured the marker `kAnyMicrophone` is stored, because an empty
        // `waiting_input_` would mean that nothing is waited for.
        set->input_link_->store(false);
        set->waiting_input_ = plan->input.name.empty() ? std::string(kAnyMicrophone) : plan->input.name;
    } else if (auto opened = set->open_input(); !opened) {
        return tl::unexpected(opened.error());
    }
    if (master) {
        kClockLog.info("[MasterClock] input stream built OK (api={}, in_ch={}, out_ch={})",
                       audio_device::variant_name(r.api), 2, 2);
    }

    // Unlike the microphone and the monitor, this stream has no waiting state: an open failure
    // ends the whole build, and a later error asks for a restart of the pipeline.
    auto out_stream = backend.open_output(
        {plan->output.name, r.sample_rate, r.buffer_frames, true},
        [output](float* out, std::size_t frames) { process_output_block(*output, {out, frames}); },
        restart_on_error(r.shared.stats,
                         master ? "[MasterClock] output stream error: " : "Output stream error: ", master));
    if (!out_stream) return tl::unexpected(out_stream.error());
    if (out_stream->buffer_frames() != 0) set->buffer_frames_ = out_stream->buffer_frames();
    set->streams_.push_back(std::move(*out_stream));
    if (master) {
        // A bus abandoned by a failure reads as empty; the start goes on.
        std::size_t sinks = set->bus_->with([](BroadcastBus& b) { return b.size(); }).value_or(0);
        kClockLog.info("[MasterClock] streams built, broadcast_bus has {} sink(s)", sinks);
    }

    // A monitor that is waited for has a context but no entry in the plan, so it is not opened
    // here.
    if (plan->monitor) {
        if (auto opened = set->open_monitor(); !opened) return tl::unexpected(opened.error());
    }
    return set;
}

// Serves both the first build and a rejoin, and leaves the stream unstarted. The callbacks capture
// shared pointers and copies instead of `this`, so they never reach into the set's members, which
// change while streams are released and reopened.
Status StreamSet::open_input() {
    // The microphone's loss silences only the voice: the outputs play on without a restart.
    auto lost = [stats = stats_, link = input_link_, master = input_on_master_clock_](std::string_view what) {
        if (master) {
            kClockLog.error("[MasterClock] input stream error: {}", what);
        } else {
            kLog.error("Input stream error: {}", what);
        }
        // The link and the flag are all the callback touches. Closing the stream is left to
        // `release_lost_input`, because this code runs on behalf of the very stream that would be
        // closed.
        link->store(false);
        stats->input_lost.store(true);
        kLog.warn("[recovery] input device lost → the voice is silent until it returns");
    };
    auto stream = backend_->open_input(
        {input_name_, sample_rate_, requested_buffer_, false},
        [input = input_](const float* in, std::size_t frames) { process_input_block(*input, in, 2 * frames); },
        std::move(lost));
    if (!stream) return tl::unexpected(stream.error());
    input_stream_ = std::move(*stream);
    return ok();
}

void StreamSet::note_input(bool playing) {
    note_input_status(*stats_, input_name_, playing);
}

// `stream` must be the member that `open` fills: the reference is bound before the open, and it is
// the newly opened stream that gets started. If the start fails the stream is closed again, so
// nothing half-working stays behind and the caller can go on waiting.
Status StreamSet::play_anew(audio_device::Stream& stream, Status (StreamSet::*open)()) {
    if (auto opened = (this->*open)(); !opened) return opened;
    if (auto started = stream.start(); !started) {
        stream.close();
        return started;
    }
    return ok();
}

// Does nothing unless a microphone is waited for. Each failure returns with `waiting_input_` still
// set, so the call can simply be repeated.
Status StreamSet::rejoin_input() {
    if (waiting_input_.empty()) return ok();
    input_stream_.close();
    // With no name to wait for, each attempt looks afresh for a microphone. The name found is
    // needed by `open_input()`, and is taken back below if that device does not play, so the next
    // attempt may find another.
    if (waiting_input_ == kAnyMicrophone) {
        auto first = unnamed_microphone(*backend_);
        if (!first) return fail("No microphone is there yet");
        input_name_ = *first;
    }
    if (auto back = play_anew(input_stream_, &StreamSet::open_input); !back) {
        if (waiting_input_ == kAnyMicrophone) input_name_.clear();
        return back;
    }
    devices_.input = input_name_;
    // Raised only after the stream has started, so the link never announces a voice that is not
    // running.
    input_link_->store(true);
    waiting_input_.clear();
    // Comes after `input_name_` is settled, since the status and the log line both use it.
    note_input(true);
    kLog.info("Microphone back on {}", input_name_);
    return ok();
}

void StreamSet::release_lost_input() {
    // A null `input_` means duplex, and a name already waiting means the loss was handled before;
    // a second call therefore changes nothing.
    if (input_ == nullptr || !waiting_input_.empty()) return;
    input_link_->store(false);
    input_stream_.close();
    // The device is now waited for by its name, even if it was first picked as any microphone.
    waiting_input_ = input_name_;
    note_input(false);
    kLog.warn("Input device lost: {} — the voice is silent until it returns", input_name_);
}

// The monitor's counterpart of `open_input()`: it opens without starting, and its callbacks hold
// only shared pointers. The stream pulls from the context made at the build, so a reopened device
// carries on with the same rings.
Status StreamSet::open_monitor() {
    // The monitor's loss silences only the monitor: the broadcast goes on without a restart.
    auto lost = [stats = stats_, link = monitor_link_](std::string_view what) {
        kLog.error("Monitor stream error: {}", what);
        link->store(false);
        stats->monitor_lost.store(true);
        kLog.warn("[recovery] monitor device lost → monitor off until it returns");
    };
    auto stream = backend_->open_output(
        {monitor_name_, sample_rate_, requested_buffer_, false},
        [monitor = monitor_](float* out, std::size_t frames) { process_monitor_block(*monitor, {out, frames}); },
        std::move(lost));
    if (!stream) return tl::unexpected(stream.error());
    monitor_stream_ = std::move(*stream);
    return ok();
}

// Keeps two records in step: the device list that `latency()` and others read from this set, and
// the statistics. Both name the monitor only while it plays.
void StreamSet::note_monitor(bool playing) {
    devices_.monitor = playing ? monitor_name_ : std::string();
    (void)stats_->monitor.with_even_if_poisoned([&](MonitorResolution& m) {
        m.requested = requested_monitor_;
        m.actual = playing ? std::optional(monitor_name_) : std::nullopt;
        m.mode = playing ? "separate" : "off";
        m.fell_back = !playing;
        m.reason = playing ? std::nullopt : std::optional<std::string>("device_not_found");
    });
}

// Success also covers an output that was not waiting, so a caller cannot take it as proof that
// something was reopened.
Status StreamSet::rejoin(Rejoinable output) {
    switch (output) {
        case Rejoinable::monitor:
            return rejoin_monitor();
        case Rejoinable::cable:
            return rejoin_cable();
        case Rejoinable::input:
            return rejoin_input();
    }
    return ok();
}

void StreamSet::release_lost(Rejoinable output) {
    switch (output) {
        case Rejoinable::monitor:
            return release_lost_monitor();
        case Rejoinable::cable:
            return release_lost_cable();
        case Rejoinable::input:
            return release_lost_input();
    }
}

Status StreamSet::rejoin_monitor() {
    if (waiting_monitor_.empty()) return ok();
    // The old stream is closed before the context is touched, and the new one is opened only after
    // that. In another order a callback could run in the middle of `monitor_->rejoin()`.
    monitor_stream_.close();
    monitor_->rejoin();  // no monitor callback runs now
    if (auto back = play_anew(monitor_stream_, &StreamSet::open_monitor); !back) return back;
    // The link is raised and the wait ended only once the stream plays. A failed attempt returns
    // above with both unchanged, ready for the next one.
    monitor_link_->store(true);
    waiting_monitor_.clear();
    note_monitor(true);
    kLog.info("Monitor back on {}", monitor_name_);
    return ok();
}

void StreamSet::release_lost_monitor() {
    // Without a monitor context there is nothing to release, and a monitor already waiting keeps
    // its state.
    if (!monitor_ || !waiting_monitor_.empty()) return;
    // Lowered here as well as in the error callback, because this method may be called without
    // that callback having run.
    monitor_link_->store(false);
    monitor_stream_.close();
    waiting_monitor_ = monitor_name_;
    note_monitor(false);
    kLog.warn("Monitor device lost: {} — monitor off until it returns", monitor_name_);
}

// There is no separate start step as with the microphone and the monitor: the sink is opened and
// joins the bus in one call. If that fails, `waiting_cable_` stays set and the cable can be tried
// again.
Status StreamSet::rejoin_cable() {
    if (waiting_cable_.empty()) return ok();
    // The bus is empty since the loss: the new sink starts with a fresh ring and primes again.
    // Only a sound-server cable waits: a JACK cable's stream connects again by itself.
    if (auto added =
            streams::add_cable_sink(Api::wasapi_shared, cable_name_, sample_rate_, requested_buffer_, stats_, bus_);
        !added) {
        return added;
    }
    waiting_cable_.clear();
    (void)stats_->cable.with_even_if_poisoned([](CableStatus& s) {
        s.open = true;
        s.lost = false;
        s.error.reset();
    });
    kLog.info("Virtual cable back on {}", cable_name_);
    return ok();
}

void StreamSet::release_lost_cable() {
    // An empty name means no cable was opened at the start. The name is kept through a loss, since
    // the rejoin needs it, so `waiting_cable_` alone tells a lost cable from a playing one.
    if (cable_name_.empty() || !waiting_cable_.empty()) return;
    // Off the audio thread, which only ever tries the bus's lock and skips a block when busy.
    (void)bus_->with([](BroadcastBus& b) { b.shutdown(); });
    waiting_cable_ = cable_name_;
    (void)stats_->cable.with_even_if_poisoned([](CableStatus& s) {
        s.open = false;
        s.lost = true;
        s.error = "the cable's stream failed";
    });
    kLog.warn("Virtual cable lost: {} — the stream hears nothing until it returns", cable_name_);
}

// Reports what is known now and marks the rest: a missing figure with its pending flag set means a
// device that can report but has not yet done so. A duplex returns only the names.
PathLatency StreamSet::latency() {
    PathLatency path{devices_.input, arrangement_ == Arrangement::master_clock ? cable_name_ : devices_.output,
                     std::nullopt, std::nullopt};
    if (arrangement_ == Arrangement::duplex) return path;
    // A microphone that is waited for gets neither a figure nor the pending flag.
    if (waiting_input_.empty() && input_stream_.reports_latency()) {
        const float ring = stats_->input_ring_ms.load();
        // The stream is asked only once the ring has been measured. A ring of 5 ms and a stream of
        // 12 ms give 17 ms; a ring still at -1 gives no figure and sets `input_pending`.
        const auto stream = ring >= 0 ? input_stream_.latency_ms() : std::nullopt;
        if (stream) path.input_ms = *stream + ring;
        path.input_pending = !stream;
    }
    if (arrangement_ == Arrangement::separate_streams) {
        // The mixing stream plays the main output itself.
        if (!streams_.empty() && streams_.front().reports_latency()) {
            path.output_ms = streams_.front().latency_ms();
            path.output_pending = !path.output_ms;
        }
    } else if (!cable_name_.empty() && waiting_cable_.empty()) {
        // The bus's sinks change only through this set, which its owner holds; the bus's lock is
        // not held while the server answers, so the audio thread never misses a block for it.
        BroadcastSink* cable =
            bus_->with([](BroadcastBus& b) { return b.size() > 0 ? &b.sink(0) : nullptr; }).value_or(nullptr);
        // Null when the bus holds no sink or could not be entered; the path then keeps no output
        // figure and is not pending.
        if (cable != nullptr && cable->reports_latency()) {
            path.output_ms = cable->latency_ms();
            path.output_pending = !path.output_ms;
        }
    }
    return path;
}

// The microphone starts before the outputs, so the main ring can begin to fill before it is read.
// The `is_open` checks pass over devices that are waited for, and both side streams in a duplex.
// The first failure is returned at once, with `streams_active` left as it was.
Status StreamSet::start() {
    if (input_stream_.is_open()) {
        if (auto started = input_stream_.start(); !started) return started;
    }
    for (auto& stream : streams_) {
        if (auto started = stream.start(); !started) return started;
    }
    if (monitor_stream_.is_open()) {
        if (auto started = monitor_stream_.start(); !started) return started;
    }
    stats_->streams_active.store(true);
    kLog.info("Audio streams started{}", arrangement_ == Arrangement::duplex ? " (ASIO duplex)" : "");
    return ok();
}

// Pauses the streams without closing them, so `start()` can run them again. Unlike `start()` it
// goes on after a failure, so one stubborn device does not keep the others playing.
Status StreamSet::stop() {
    Status result = input_stream_.is_open() ? input_stream_.pause() : ok();
    for (auto& stream : streams_) {
        // Only the first error is kept: if the output and the monitor both fail to pause, the
        // output's error is returned.
        if (auto paused = stream.pause(); !paused && result) result = paused;
    }
    if (monitor_stream_.is_open()) {
        if (auto paused = monitor_stream_.pause(); !paused && result) result = paused;
    }
    // Cleared even when a pause failed, before the error is returned.
    stats_->streams_active.store(false);
    if (!result) return result;
    kLog.info("Audio streams stopped{}", arrangement_ == Arrangement::duplex ? " (ASIO duplex)" : "");
    return ok();
}

}  // namespace vantor::audio_engine
