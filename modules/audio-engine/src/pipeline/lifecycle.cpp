// Start, stop and restart of the pipeline.

#include <exception>
#include <thread>

#include "vantor/audio-device/system.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/base/log.hpp"

namespace vantor::audio_engine {
namespace {

using audio_device::Api;
constexpr log::Target kLog{"audio_engine::pipeline"};

// Appends a candidate unless an equal one is listed, so a pair keeps the earliest place it earned.
// With 48000 Hz and 256 frames configured, the fixed 48000/256 entry in candidates() then adds
// nothing.
void add(std::vector<Candidate>& list, Candidate c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// The default format is asked of WASAPI Shared even when ASIO is configured. An unset name, a
// failed query or a device without a default format adds nothing. A 44100 Hz device preferring 441
// frames, with a base of 512, yields 44100/441 and then 44100/512; a preferred size of 0 yields
// only the second.
void add_device(std::vector<Candidate>& list, const std::optional<std::string>& name, audio_device::Direction direction,
                std::uint32_t base_buffer) {
    if (!name) return;
    auto found = audio_device::backend(Api::wasapi_shared).default_config(*name, direction);
    if (!found || !*found) return;
    const auto& d = **found;
    kLog.info("{} device {} default: {}Hz, preferred buffer {} frames",
              direction == audio_device::Direction::output ? "Output" : "Input", *name, d.sample_rate,
              d.preferred_buffer_frames);
    if (d.preferred_buffer_frames > 0) add(list, {d.sample_rate, d.preferred_buffer_frames});
    add(list, {d.sample_rate, base_buffer});
}

// Both the making of the cable and the choice of unnamed devices depend on this test, so with the
// NDI route or ASIO neither touches the configuration.
bool carries_cable(const AudioConfig& config) {
    return config.obs_route != ObsRoute::Ndi && config.audio_api != Api::asio;
}

}  // namespace

// Acts only when the configured output is the cable's own name. A failure is logged and not
// returned, so start() goes on to its attempts either way.
void AudioPipeline::remake_cable() {
    if (!carries_cable(config_) || config_.output_device != audio_device::kCableName) return;
    auto made = audio_device::backend(Api::wasapi_shared).make_cable();
    if (!made) {
        kLog.warn("The virtual cable \"{}\" could not be made: {}", audio_device::kCableName, made.error().message);
    } else if (*made) {
        kLog.info("Made the virtual cable \"{}\": the streaming software records \"Monitor of {}\"",
                  audio_device::kCableName, audio_device::kCableName);
        // Stays set until a start() succeeds, which then reports it in the cable status and clears
        // it.
        cable_made_ = true;
    }
}

// Works only while no output is named, and writes its choice into config_, where later starts find
// it. A cable already listed is preferred; otherwise one is made. With neither, the output stays
// unnamed and no monitor is picked.
void AudioPipeline::choose_unnamed_devices() {
    if (!carries_cable(config_) || config_.output_device) return;
    auto& backend = audio_device::backend(Api::wasapi_shared);
    auto listed = backend.list_devices();
    if (!listed) return;
    auto is_cable = [](const audio_device::DeviceInfo& d) {
        return d.direction == audio_device::Direction::output && d.is_cable;
    };
    const auto cable = std::find_if(listed->begin(), listed->end(), is_cable);
    if (cable != listed->end()) {
        config_.output_device = cable->name;
    } else {
        // The name has to be in place before the call, since remake_cable() returns at once for
        // any other output.
        config_.output_device = std::string(audio_device::kCableName);
        remake_cable();
        if (!cable_made_) {
            config_.output_device.reset();
            return;
        }
    }
    if (config_.monitor_device) return;
    std::string microphone;  // the interface of the input the start will use
    for (const auto& d : *listed) {
        // A named input is matched by name alone; without one, the default input counts.
        const bool chosen = config_.input_device ? d.name == *config_.input_device : d.is_default;
        if (d.direction == audio_device::Direction::input && chosen) microphone = d.interface_id;
    }
    // The list was read before a cable could be made above, so a cable made just now is not among
    // these devices.
    for (const auto& d : *listed) {
        // The null sink the microphone records: the headphone feed there would be sung back.
        const bool feeds_microphone = d.is_virtual && d.interface_id == microphone;
        if (d.direction == audio_device::Direction::output && d.is_default && !d.is_cable && !feeds_microphone) {
            config_.monitor_device = d.name;
        }
    }
    kLog.info("No devices chosen yet: main output {}, monitor {}", *config_.output_device,
              config_.monitor_device.value_or("(none)"));
}

// The order is the order of preference, because start() keeps the first pair that opens: the
// output's format, the input's, the configured one, then common rates. If neither device adds a
// pair, 48000/512 on WASAPI gives 48000/512, 48000/256, 44100/512, 44100/256. The configured pair
// is added without condition, so the list is never empty.
std::vector<Candidate> AudioPipeline::candidates() const {
    const bool asio = config_.audio_api == Api::asio;
    // Under ASIO the configured buffer size is not used; a size other than 0 can only come from a
    // device's preferred one.
    const std::uint32_t base = asio ? 0 : config_.buffer_size;
    std::vector<Candidate> list;
    add_device(list, config_.output_device, audio_device::Direction::output, base);
    add_device(list, config_.input_device, audio_device::Direction::input, base);
    add(list, {config_.sample_rate, base});
    for (std::uint32_t rate : {48000u, 44100u}) {
        if (asio) {
            add(list, {rate, 0});
        } else {
            for (std::uint32_t buffer : {config_.buffer_size, 256u, 512u}) add(list, {rate, buffer});
        }
    }
    return list;
}

// Builds a set of streams for one rate and buffer size without starting it; start() does that once
// the chains are ready. The API is a parameter because the fallback tries WASAPI Shared with a
// candidate made for ASIO.
Result<std::unique_ptr<StreamSet>> AudioPipeline::attempt(const Candidate& c, Api api) {
    // A device may report any number as its rate (4294967295 Hz from a broken driver): the same
    // bounds hold for it as for a rate the user asks for, and every effect is set up at it.
    if (c.rate < kMinSampleRate || c.rate > kMaxSampleRate) {
        return fail("The device's sample rate of {} Hz is outside {}–{} Hz", c.rate, kMinSampleRate, kMaxSampleRate);
    }
    // The backing-track player is brought to the attempt's rate here once it joins the engine.
    StreamRequest request;
    request.config = &config_;
    request.sample_rate = c.rate;
    request.buffer_frames = c.buffer;
    request.api = api;
    // These values are matched by position, so their order has to follow the declaration of the
    // target type.
    request.shared = {nullptr, gate_status_, stats_,      mixer_,   insert_,  send1_,          send2_,
                      bgm_,    pitch_,       normalizer_, leveler_, youtube_, collabo_engine_, collabo_};
    request.gate_config = gate_config_;
    // An attempt touches nothing of the pipeline until it has succeeded: whatever it throws (a
    // buffer the machine cannot hold, say) is a failed attempt like any other, and the pipeline
    // stays whole for the next one.
    try {
        return build_stream_set(request);
    } catch (const std::exception& e) {
        return fail("Audio stream creation failed: {}", e.what());
    }
}

// Opens the first candidate that works, falls back from ASIO to WASAPI Shared if none does, sets
// up the chains at the rate obtained and only then starts the streams. stream_ and running_ change
// only after that last step, so a failed start leaves the pipeline not running, though config_ may
// already have changed. A call while running changes nothing and returns ok.
Status AudioPipeline::start() {
    if (running_) {
        kLog.warn("Pipeline already running");
        return ok();
    }
    // The record of the previous run is cleared before the first attempt, as the attempts are
    // handed stats_ themselves.
    stats_->reset_counters();
    stats_->audio_api_fell_back.store(false);
    stats_->monitor_lost.store(false);
    stats_->input_lost.store(false);
    (void)stats_->input.with_even_if_poisoned([](InputStatus& s) { s = {}; });
    (void)stats_->asio.with_even_if_poisoned([](AsioStatus& s) { s = {}; });
    (void)stats_->monitor.with_even_if_poisoned([](MonitorResolution& m) { m = {}; });
    // Comes before candidates(), which builds its pairs on the adjusted size.
    config_.buffer_size = audio_device::auto_adjust_buffer_size(config_.buffer_size);
    remake_cable();

    const auto list = candidates();
    std::unique_ptr<StreamSet> set;
    std::optional<Error> last_error;
    for (std::size_t i = 0; i < list.size() && !set; ++i) {
        const Candidate& c = list[i];
        // Only retries wait, so a first attempt that succeeds costs no pause.
        if (i > 0) {
            kLog.info("Retrying with different config: {}Hz / {} samples", c.rate, c.buffer);
            std::this_thread::sleep_for(attempt_pause_);
        }
        auto built = attempt(c, config_.audio_api);
        if (!built) {
            kLog.warn("Audio stream creation attempt {} ({}Hz / {} samples) failed: {}", i + 1, c.rate, c.buffer,
                      built.error().message);
            last_error = built.error();
            continue;
        }
        set = std::move(*built);
        kLog.info("Audio stream created on attempt {} ({}Hz / {} samples; effective {}Hz / {} samples)", i + 1, c.rate,
                  c.buffer, set->sample_rate(), set->buffer_frames());
    }

    // Reached only when every ASIO candidate has failed; a WASAPI configuration goes straight to
    // the error return.
    if (!set && config_.audio_api == Api::asio) {
        kLog.warn("ASIO init failed across all attempts ({} attempts); falling back to WASAPI Shared. Last error: {}",
                  list.size(), last_error ? "Some(" + last_error->message + ")" : std::string("None"));
        stats_->audio_api_fell_back.store(true);
        std::string reason = last_error ? last_error->message : "ASIO init failed (no error captured)";
        (void)stats_->asio.with_even_if_poisoned([&](AsioStatus& s) {
            s.attempted = true;
            s.active = false;
            s.fell_back = true;
            s.fail_reason = reason;
        });
        // The switch stays in config_, so a later start() without a new configuration uses WASAPI
        // Shared too.
        config_.audio_api = Api::wasapi_shared;
        if (!list.empty()) {
            // One attempt only, with the preferred pair. Its buffer size may be 0, as the list was
            // built for ASIO.
            auto built = attempt(list.front(), Api::wasapi_shared);
            if (built) {
                set = std::move(*built);
                kLog.info("Audio pipeline recovered on WASAPI Shared after ASIO failure");
            } else {
                kLog.error("WASAPI Shared fallback also failed: {}", built.error().message);
                last_error = built.error();
            }
        }
    }
    if (!set) return tl::unexpected(last_error.value_or(Error{"Audio stream creation failed"}));

    // The streams may run at other values than the candidate asked for. From here config_ holds
    // the effective ones, which the chains and the YouTube bridge are set to.
    config_.sample_rate = set->sample_rate();
    config_.buffer_size = set->buffer_frames();
    set_up_chains(config_.sample_rate, config_.buffer_size);
    // A running YouTube bridge would otherwise feed the ring at the old rate: off pitch and speed.
    (void)yt_bridge_->with([&](YtAudioBridge& b) { b.set_pipeline_rate(config_.sample_rate); });
    // On failure the local set is destroyed on return, and cable_made_ keeps its value for the
    // next successful start.
    if (auto started = set->start(); !started) return started;

    stream_ = std::move(set);
    running_ = true;
    if (cable_made_) {
        (void)stats_->cable.with_even_if_poisoned([&](CableStatus& s) {
            s.made = true;
            // A device already noted in the status is kept.
            if (!s.device) s.device = config_.output_device;
        });
        cable_made_ = false;
    }
    // Notes the default rates that the input and the monitor had at this start, at most one entry
    // for each direction; rejoin() relies on that.
    noted_rates_.clear();
    const auto& devices = stream_->devices();
    noted_rates_.push_back({devices.input, audio_device::Direction::input, devices.input_default_rate});
    if (!devices.monitor.empty()) {
        noted_rates_.push_back({devices.monitor, audio_device::Direction::output, devices.monitor_default_rate});
    }
    kLog.info("Audio pipeline started: {}Hz, {} samples buffer", config_.sample_rate, config_.buffer_size);
    return ok();
}

// An empty string means that nothing is waited for or that there are no streams; rejoin() treats
// both as nothing to do.
std::string AudioPipeline::waiting(Rejoinable output) const {
    return stream_ ? stream_->waiting(output) : std::string();
}

void AudioPipeline::release_lost(Rejoinable output) {
    if (stream_) stream_->release_lost(output);
}

// Brings a returned device back into the running streams without a restart. If the streams refuse
// it, the error is returned before the noted rates are touched.
Status AudioPipeline::rejoin(Rejoinable output) {
    if (!stream_ || stream_->waiting(output).empty()) return ok();
    if (auto back = stream_->rejoin(output); !back) return back;
    // The cable's rate is no sign for a restart; the monitor's and the microphone's are compared
    // from now on.
    if (output == Rejoinable::cable) return ok();
    const auto direction =
        output == Rejoinable::input ? audio_device::Direction::input : audio_device::Direction::output;
    const auto& devices = stream_->devices();
    const std::string& device = output == Rejoinable::input ? devices.input : devices.monitor;
    // The old entry goes before the query, so if the device gives no default format, no outdated
    // rate is left to compare with.
    std::erase_if(noted_rates_, [&](const NotedRate& n) { return n.direction == direction; });
    auto config = audio_device::backend(config_.audio_api).default_config(device, direction);
    if (config && *config) noted_rates_.push_back({device, direction, (*config)->sample_rate});
    return ok();
}

// Leaves running_ alone; stop() and restart() clear it themselves after this call.
void AudioPipeline::close_streams() {
    // A stream whose device has gone cannot be paused; closing it still works, and keeping it
    // would leave the pipeline "running" on dead streams that no restart could replace.
    if (stream_) {
        if (auto stopped = stream_->stop(); !stopped)
            kLog.warn("Pausing the streams failed: {}", stopped.error().message);
    }
    drop_stream();
}

// Returns ok even if pausing failed, because the streams are dropped all the same.
Status AudioPipeline::stop() {
    close_streams();
    running_ = false;
    kLog.info("Audio pipeline stopped");
    return ok();
}

// Closes the old streams, waits, takes the new configuration and starts again. If start() fails
// its error is returned, the pipeline stays stopped, and config_ keeps the new configuration, not
// the previous one.
Status AudioPipeline::restart(AudioConfig config) {
    auto insert_state = [this] {
        // The insert chain's state is read only for the log, before and after, to show whether
        // bypass and plugins came through the restart.
        return insert_->with_even_if_poisoned(
            [](vst3_host::EffectChain& c) { return std::pair{c.is_bypassed(), c.size()}; });
    };
    auto [bypass_before, plugins_before] = insert_state();
    kLog.info("[restart] BEFORE: bypass={}, plugins={}", bypass_before, plugins_before);
    close_streams();
    running_ = false;
    kLog.info("Audio pipeline stopped");
    // Blocks the calling thread between closing the old streams and opening the new ones.
    std::this_thread::sleep_for(restart_pause_);
    config_ = std::move(config);
    if (auto started = start(); !started) {
        kLog.warn("[restart] start() failed ({}); forcing full stop to avoid a half-built/zombie pipeline",
                  started.error().message);
        drop_stream();
        running_ = false;
        kLog.info("Audio pipeline stopped");
        return started;
    }
    auto [bypass_after, plugins_after] = insert_state();
    kLog.info("[restart] AFTER: bypass={}, plugins={}", bypass_after, plugins_after);
    return ok();
}

Status AudioPipeline::restart_as_requested(AudioConfig config) {
    // Noted before the configuration is moved away, and kept apart from config_, where start()
    // overwrites rate and size with the effective values. A plain restart() leaves requested_ as
    // it was.
    requested_ = {config.sample_rate, config.buffer_size};
    return restart(std::move(config));
}

}  // namespace vantor::audio_engine
