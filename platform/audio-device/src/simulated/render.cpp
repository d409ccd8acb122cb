// `render`: runs the open streams' callbacks in the order of their device clocks.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "simulated/state.hpp"
#include "simulated/tracks.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/realtime.hpp"

namespace vantor::audio_device {
namespace {

using simulated::Cursor;
using simulated::Kind;
using simulated::SimStream;
using simulated::Tracks;

/// The stream whose callback is the clock: the first one marked, else the first output opened.
const SimStream* master_of(const std::list<SimStream>& streams) {
    // Both candidates are picked by opening order among running streams. With nothing but unmarked
    // inputs running, the result is nullptr and render times no callback.
    const SimStream* marked = nullptr;
    const SimStream* first_output = nullptr;
    for (const SimStream& s : streams) {
        if (!s.started || s.failed) continue;
        if (s.master_clock && (marked == nullptr || s.order < marked->order)) marked = &s;
        if (s.kind != Kind::input && (first_output == nullptr || s.order < first_output->order)) first_output = &s;
    }
    return marked != nullptr ? marked : first_output;
}

// The running stream with the earliest due time, or nullptr when none runs. Equal times go to the
// stream opened first, which keeps the order of callbacks the same from run to run.
SimStream* next_due(std::list<SimStream>& streams) {
    SimStream* next = nullptr;
    for (SimStream& s : streams) {
        if (!s.started || s.failed) continue;
        if (next == nullptr || s.due_s() < next->due_s() || (s.due_s() == next->due_s() && s.order < next->order)) {
            next = &s;
        }
    }
    return next;
}

// Since this is noexcept, an exception that escapes a stream's callback ends the program.
void run_callback(SimStream& s) noexcept {
    const realtime::AudioThreadScope scope;
    switch (s.kind) {
        case Kind::input:
            s.on_input(s.in.data(), s.frames);
            break;
        case Kind::output:
            s.on_output(s.out.data(), s.frames);
            break;
        case Kind::duplex:
            s.on_duplex(s.in.data(), s.out.data(), s.frames);
            break;
    }
}

// Sorts the caller's vector in place, so the order of the measurements is lost afterwards.
RenderReport summarise(std::vector<double>& durations_us, std::uint64_t allocations) {
    RenderReport report;
    report.blocks = durations_us.size();
    report.allocations = allocations;
    if (durations_us.empty()) return report;
    double sum = 0;
    for (double d : durations_us) sum += d;
    report.mean_us = sum / static_cast<double>(durations_us.size());
    std::sort(durations_us.begin(), durations_us.end());
    // Nearest rank, counted from 1: 500 durations give ceil(499.5) = 500, hence index 499, the
    // longest. Below 1000 durations the result is the maximum.
    const auto rank = static_cast<std::size_t>(std::ceil(0.999 * static_cast<double>(durations_us.size())));
    report.p999_us = durations_us[std::max<std::size_t>(rank, 1) - 1];
    return report;
}

}  // namespace

Result<RenderReport> SimulatedDevices::render(const RenderRequest& request) {
    // An infinite length would put the end out of reach and keep the loop below going as long as a
    // stream runs.
    if (!std::isfinite(request.seconds) || request.seconds < 0) {
        return fail("render needs a number of seconds of 0 or more, not {}", request.seconds);
    }
    Tracks tracks;
    std::function<void(std::size_t)> before;
    {
        // Device names are checked before a file is read or a callback runs. The lock covers only
        // this part, so reading files does not hold up other threads.
        std::lock_guard lock(state_->mutex);
        for (const auto& [device, path] : request.play) {
            const SimulatedDevice* d = state_->find(device);
            if (d == nullptr || !d->input) return fail("play: no simulated input device named \"{}\"", device);
        }
        for (const auto& [device, path] : request.record) {
            const SimulatedDevice* d = state_->find(device);
            if (d == nullptr || !d->output) return fail("record: no simulated output device named \"{}\"", device);
        }
        before = state_->before_callback;
    }
    for (const auto& [device, path] : request.play) {
        auto samples = simulated::read_play_file(path);
        if (!samples) return tl::unexpected(samples.error());
        tracks.play.emplace(device, std::move(*samples));
    }
    for (const auto& [device, path] : request.record) {
        if (auto checked = simulated::check_record_folder(path); !checked) return tl::unexpected(checked.error());
        // Creates an empty record, so a device that no stream plays to still gets its file written
        // at the end.
        tracks.record[device];
    }

    // Keyed by opening order, which is never reused; a list entry's address could be taken over by
    // a later stream. The map lives for one render, so each render starts play files and records
    // from the beginning.
    std::unordered_map<std::uint64_t, Cursor> cursors;
    std::vector<double> durations_us;
    // Room for one duration per millisecond plus 64, so 2 s reserve 2064 entries and the loop
    // seldom has to grow the vector.
    durations_us.reserve(static_cast<std::size_t>(request.seconds * 1000.0) + 64);
    const std::uint64_t allocations_before = realtime::audio_allocations();

    std::unique_lock lock(state_->mutex);
    const double end_s = state_->now_s + request.seconds;
    for (;;) {
        SimStream* s = next_due(state_->streams);
        // A callback due exactly at the end belongs to the next render. For 480 frames at 48000
        // Hz, one second from 0 runs blocks 0 to 99, and block 100 at 1.0 s waits.
        if (s == nullptr || s->due_s() >= end_s) break;
        if (before) {
            const std::uint64_t order = s->order;
            const std::size_t frames = s->frames;
            // The hook runs without the lock so that it can open, close or start streams itself,
            // which all lock the mutex.
            lock.unlock();
            before(frames);
            lock.lock();
            // A stream opened or closed meanwhile may have changed what is due.
            s = next_due(state_->streams);
            // The old pointer may be dangling by now, so the saved order number is compared. If
            // another stream is due first, the loop starts over and the hook runs again for that
            // one.
            if (s == nullptr || s->order != order) continue;
        }
        // Moves render time up to this callback; a stream started later takes its epoch from here.
        state_->now_s = s->due_s();
        auto [at, fresh] = cursors.try_emplace(s->order);
        Cursor& cursor = at->second;
        if (fresh) {
            if (auto p = tracks.play.find(s->input_device); s->kind != Kind::output && p != tracks.play.end()) {
                cursor.play = &p->second;
            }
            if (auto r = tracks.record.find(s->output_device); s->kind != Kind::input && r != tracks.record.end()) {
                cursor.record = &r->second;
            }
        }
        // Refilled before each callback, so nothing from the previous block is left in the input.
        if (s->kind != Kind::output) simulated::fill_input(cursor, s->in, s->frames, request.loop);
        // A callback that writes nothing then gives silence instead of repeating its last block.
        if (s->kind != Kind::input) std::fill(s->out.begin(), s->out.end(), 0.0f);

        // Asked anew for each block, because the hook may have changed which stream is the clock,
        // and done before the timer starts so the search is not measured.
        const bool timed = s == master_of(state_->streams);
        const auto started = std::chrono::steady_clock::now();
        run_callback(*s);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - started;
        if (timed) durations_us.push_back(took.count());

        if (s->kind != Kind::input) simulated::add_to_record(cursor, s->out, s->frames);
        // Moves the stream's due time on by one period; without it the same callback would stay
        // due forever.
        ++s->block;
    }
    // Time advances by the full request even if no stream ran, and the next render continues from
    // here.
    state_->now_s = end_s;
    lock.unlock();

    const std::uint64_t allocations = realtime::audio_allocations() - allocations_before;
    for (const auto& [device, path] : request.record) {
        if (auto written = files::replace_samples(path, tracks.record[device]); !written)
            return tl::unexpected(written.error());
    }
    return summarise(durations_us, allocations);
}

}  // namespace vantor::audio_device
