// Every setting starts at its declared value and its setter keeps it within its declared range:
// the page's controls are written from the same declarations, so these are what it offers.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "commands/effect_records.hpp"
#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"
#include "tools/page_wrappers.hpp"
#include "vantor/audio-engine/collabo/collabo_engine.hpp"
#include "vantor/audio-engine/effects/builtin_kinds.hpp"
#include "vantor/audio-engine/shared/mixer_params.hpp"
#include "vantor/bgm-player/bgm_player.hpp"

using namespace vantor;

namespace {

namespace vc = vcomp::parameters;
namespace te = tessel_eq::parameters;
namespace qg = quincegate::parameters;
namespace vv = velour_verb::parameters;
namespace pt = pitch_tune::parameters;
namespace en = enhancer::parameters;
namespace on = oke_normalizer::parameters;
namespace vl = vocal_leveler::parameters;

// One row of the checks below: a declaration and two functions that hide which record type holds
// the value. `declared` is a plain pointer, so the declaration must outlive the row.
struct Setting {
    std::string name;
    const dsp::FloatParameter* declared;
    /// What a new record holds, and what it holds once set to a value.
    std::function<float()> fresh;
    // Each call starts from a new record, so a value stored by one check cannot influence the
    // next.
    std::function<float(float)> stored;
};

/// A setting, set and read through a new record of the given kind (built on the heap: most
/// records can be neither moved nor copied).
template <class Record>
Setting setting(std::string name, const dsp::FloatParameter& declared, const std::function<void(Record&, float)>& set,
                const std::function<float(const Record&)>& held) {
    // The returned functions run after this call has ended, so they capture `set` and `held` by
    // value. The address of `declared` is kept as well, which is why a caller must pass a lasting
    // declaration and not a temporary.
    return {std::move(name), &declared, [held] { return held(*std::make_unique<Record>()); },
            [set, held](float value) {
                const auto record = std::make_unique<Record>();
                set(*record, value);
                // What is returned is read back from the record, not taken from `value`, so any
                // clamping done by the setter shows up in the result.
                return held(*record);
            }};
}

/// A setting kept in one field of a record, through the record's setter.
template <class Record>
Setting field(std::string_view group, const dsp::FloatParameter& declared, void (Record::*set)(float),
              dsp::SharedFloat Record::* held) {
    // The member pointers are captured by value and applied to whatever record `setting` builds.
    // The name joins group and declared id with a dot, which keeps equal ids of different effects,
    // such as the mix of two of them, apart in a failure message.
    return setting<Record>(
        fmt::format("{}.{}", group, declared.id), declared, [set](Record& r, float v) { (r.*set)(v); },
        [held](const Record& r) { return (r.*held).load(); });
}

// Each row joins a declaration, a setter and a field by hand. The rows are not compared with the
// effects' declared lists, so a new float setting is range-checked once it has a row here.
std::vector<Setting> effect_settings() {
    using VC = vcomp::VCompShared;
    using QG = quincegate::QuinceGateShared;
    using VV = velour_verb::VelourVerbShared;
    using PT = pitch_tune::PitchTuneShared;
    using EN = enhancer::EnhancerShared;
    using ON = oke_normalizer::OkeNormalizerShared;
    using VL = vocal_leveler::VocalLevelerShared;
    using Band = tessel_eq::TesselEqBandParams;
    // The setter and the field of a row must belong to the same setting: a mismatched pair still
    // compiles, since the types agree, and shows up as a stored value that does not read back.
    return {
        field("vcomp", vc::threshold_db, &VC::set_threshold_db, &VC::threshold_db),
        field("vcomp", vc::ratio, &VC::set_ratio, &VC::ratio),
        field("vcomp", vc::attack_ms, &VC::set_attack_ms, &VC::attack_ms),
        field("vcomp", vc::release_ms, &VC::set_release_ms, &VC::release_ms),
        field("vcomp", vc::output_gain_db, &VC::set_output_gain_db, &VC::output_gain_db),
        field("tessel_eq", te::output_gain_db, &tessel_eq::TesselEqShared::set_output_gain_db,
              &tessel_eq::TesselEqShared::output_gain_db),
        field("tessel_eq_band", te::freq, &Band::set_freq, &Band::freq),
        field("tessel_eq_band", te::gain_db, &Band::set_gain_db, &Band::gain_db),
        field("tessel_eq_band", te::q, &Band::set_q, &Band::q),
        field("quince_gate", qg::master_threshold_db, &QG::set_master_threshold_db, &QG::master_threshold_db),
        field("quince_gate", qg::reduction_db, &QG::set_reduction_db, &QG::reduction_db),
        field("quince_gate", qg::attack_ms, &QG::set_attack_ms, &QG::attack_ms),
        field("quince_gate", qg::release_ms, &QG::set_release_ms, &QG::release_ms),
        field("quince_gate", qg::sensitivity, &QG::set_sensitivity, &QG::sensitivity),
        field("velour_verb", vv::pre_delay_ms, &VV::set_pre_delay_ms, &VV::pre_delay_ms),
        field("velour_verb", vv::size, &VV::set_size, &VV::size),
        field("velour_verb", vv::decay, &VV::set_decay, &VV::decay),
        field("velour_verb", vv::bass_freq, &VV::set_bass_freq, &VV::bass_freq),
        field("velour_verb", vv::bass_mult, &VV::set_bass_mult, &VV::bass_mult),
        field("velour_verb", vv::high_freq, &VV::set_high_freq, &VV::high_freq),
        field("velour_verb", vv::high_mult, &VV::set_high_mult, &VV::high_mult),
        field("velour_verb", vv::mod_depth, &VV::set_mod_depth, &VV::mod_depth),
        field("velour_verb", vv::mod_rate, &VV::set_mod_rate, &VV::mod_rate),
        field("velour_verb", vv::diffusion, &VV::set_diffusion, &VV::diffusion),
        field("velour_verb", vv::attack, &VV::set_attack, &VV::attack),
        field("velour_verb", vv::mix, &VV::set_mix, &VV::mix),
        field("pitch_tune", pt::retune_ms, &PT::set_retune_ms, &PT::retune_ms),
        field("pitch_tune", pt::humanize, &PT::set_humanize, &PT::humanize),
        field("pitch_tune", pt::mix, &PT::set_mix, &PT::mix),
        field("enhancer", en::dry, &EN::set_dry, &EN::dry),
        field("enhancer", en::wet, &EN::set_wet, &EN::wet),
        field("enhancer", en::compression, &EN::set_compression, &EN::compression),
        field("enhancer", en::output_gain_db, &EN::set_output_gain_db, &EN::output_gain_db),
        field("oke_normalizer", on::target_lufs, &ON::set_target_lufs, &ON::target_lufs),
        field("oke_normalizer", on::max_gain_db, &ON::set_max_gain_db, &ON::max_gain_db),
        field("oke_normalizer", on::speed, &ON::set_speed, &ON::speed),
        field("vocal_leveler", vl::target_dbfs, &VL::set_target_dbfs, &VL::target_dbfs),
        field("vocal_leveler", vl::max_boost_db, &VL::set_max_boost_db, &VL::max_boost_db),
        field("vocal_leveler", vl::max_cut_db, &VL::set_max_cut_db, &VL::max_cut_db),
        field("vocal_leveler", vl::speed, &VL::set_speed, &VL::speed),
        field("vocal_leveler", vl::oke_offset_db, &VL::set_oke_offset_db, &VL::oke_offset_db),
    };
}

// These setters take more than the value (a channel, a member, a second optional gain), or hide
// their field, so each row spells out its own functions instead of using `field`.
std::vector<Setting> mixer_settings() {
    using audio_engine::Channel;
    using audio_engine::CollaboParams;
    using audio_engine::MixerParams;
    namespace ae = audio_engine::parameters;
    std::vector<Setting> out;
    // The channel's numeric value indexes the declared volumes, so their order must follow the
    // enumeration. The functions capture `channel` by value because they run after the loop is
    // over.
    for (const auto channel : {Channel::Vocal, Channel::Karaoke, Channel::Bgm, Channel::Master}) {
        out.push_back(setting<MixerParams>(
            fmt::format("channel_volume.{}", ae::volume[static_cast<std::size_t>(channel)].id),
            ae::volume[static_cast<std::size_t>(channel)],
            [channel](MixerParams& m, float v) { m.set_volume(channel, v); },
            [channel](const MixerParams& m) { return m.volume_of(channel); }));
    }
    // Both sends share one declaration, so the literal names are what tells a failure of the first
    // from one of the second.
    out.push_back(setting<MixerParams>(
        "send1_level", ae::send_level, [](MixerParams& m, float v) { m.set_send1_level(v); },
        [](const MixerParams& m) { return m.send1_level.load(); }));
    out.push_back(setting<MixerParams>(
        "send2_level", ae::send_level, [](MixerParams& m, float v) { m.set_send2_level(v); },
        [](const MixerParams& m) { return m.send2_level.load(); }));
    out.push_back(setting<MixerParams>(
        "limiter_ceiling", ae::limiter_ceiling, [](MixerParams& m, float v) { m.set_limiter_ceiling(v); },
        [](const MixerParams& m) { return m.limiter_ceiling.load(); }));
    out.push_back(setting<MixerParams>(
        "limiter_threshold", ae::limiter_threshold, [](MixerParams& m, float v) { m.set_limiter_threshold(v); },
        [](const MixerParams& m) { return m.limiter_threshold.load(); }));
    out.push_back(setting<audio_engine::PitchParams>(
        "semitones", ae::semitones, [](audio_engine::PitchParams& p, float v) { p.set_semitones(v); },
        [](const audio_engine::PitchParams& p) { return p.semitones.load(); }));
    // The setter takes both gains as optionals. Passing nullopt for the other one lets each row
    // exercise its own gain alone.
    out.push_back(setting<CollaboParams>(
        "collabo_send_vocal", ae::collabo_gain, [](CollaboParams& c, float v) { c.set_send(v, std::nullopt); },
        [](const CollaboParams& c) { return c.send_vocal.load(); }));
    out.push_back(setting<CollaboParams>(
        "collabo_send_oke", ae::collabo_gain, [](CollaboParams& c, float v) { c.set_send(std::nullopt, v); },
        [](const CollaboParams& c) { return c.send_oke.load(); }));
    // Slot 6 is written and read back; it is the one member slot visited here, so the index must
    // be the same in both functions.
    out.push_back(setting<CollaboParams>(
        "collabo_member", ae::collabo_gain, [](CollaboParams& c, float v) { c.set_member(6, v, std::nullopt); },
        [](const CollaboParams& c) { return c.member_gain[6].load(); }));
    // The player offers no field to read, so its volume comes from its status. One function serves
    // both uses: an empty optional leaves the new player untouched, a value is set first.
    const auto bgm_volume = [](std::optional<float> set) {
        bgm_player::BgmPlayer player(48000);
        if (set) player.set_volume(*set);
        return player.status().volume;
    };
    // The row is filled directly because the player needs a constructor argument, which `setting`
    // does not pass. The second use of `bgm_volume` relies on a float converting to an optional
    // that holds it.
    out.push_back(
        {"bgm_player.volume", &bgm_player::parameters::volume, [bgm_volume] { return bgm_volume({}); }, bgm_volume});
    return out;
}

// The declaration is checked first, then the record against it. Comparisons are exact, so a setter
// must store a value within the range unchanged, without rounding it.
void expect_declared_behaviour(const Setting& s) {
    const auto& p = *s.declared;
    SCOPED_TRACE(s.name);
    // Asserted, since the probes below are computed from the span and mean nothing for an empty or
    // reversed range. A failure leaves this function, and the caller's loop goes on with the next
    // setting.
    ASSERT_LT(p.min, p.max);
    EXPECT_GE(p.initial, p.min);
    EXPECT_LE(p.initial, p.max);
    // A step of zero is allowed; a step wider than the whole range is not.
    EXPECT_GE(p.step, 0.0f);
    EXPECT_LE(p.step, p.max - p.min);
    EXPECT_EQ(s.fresh(), p.initial);

    const float span = p.max - p.min;
    // A point three eighths into the range, away from both ends and the middle. For a range of 0
    // to 2 it is 0.75, and the probes one span outside are -2 and 4, which must come back as 0 and
    // 2.
    const float inside = p.min + 0.375f * span;
    EXPECT_EQ(s.stored(inside), inside);
    // Both ends belong to the range and must be stored as they are.
    EXPECT_EQ(s.stored(p.min), p.min);
    EXPECT_EQ(s.stored(p.max), p.max);
    EXPECT_EQ(s.stored(p.min - span), p.min);
    EXPECT_EQ(s.stored(p.max + span), p.max);
    // Infinities clamp like other values outside the range, each to the end on its own side.
    EXPECT_EQ(s.stored(-std::numeric_limits<float>::infinity()), p.min);
    EXPECT_EQ(s.stored(std::numeric_limits<float>::infinity()), p.max);
    // NaN compares false with both limits, so a clamp that merely tests for below and above would
    // store it. The rule is that it becomes the minimum.
    EXPECT_EQ(s.stored(std::nanf("")), p.min);
}

}  // namespace

// The name is traced inside the helper, so one failing setting is identified without stopping the
// others.
TEST(DeclaredParametersTest, EachEffectSettingStartsAtItsDeclaredValueAndClampsToItsDeclaredRange) {
    for (const auto& setting : effect_settings()) expect_declared_behaviour(setting);
}

TEST(DeclaredParametersTest, EachMixerSettingStartsAtItsDeclaredValueAndClampsToItsDeclaredRange) {
    for (const auto& setting : mixer_settings()) expect_declared_behaviour(setting);
}

// The key is an unsigned integer, not a float parameter, so it cannot be a row of the tables
// above. It has no lower side to test: zero is the smallest value there is.
TEST(DeclaredParametersTest, ThePitchKeyStartsAtItsDeclaredValueAndClampsToItsDeclaredRange) {
    const auto& key = pitch_tune::parameters::key;
    pitch_tune::PitchTuneShared shared;
    EXPECT_EQ(shared.key.load(), key.initial);
    // One record is reused here, so each value replaces the one before it. The list ends with the
    // largest 32-bit value, which is also what -1 turns into when converted to unsigned.
    for (const std::uint32_t value : {0u, 5u, 11u, 12u, 200u, 0xFFFFFFFFu}) {
        shared.set_key(value);
        EXPECT_EQ(shared.key.load(), std::min(value, key.max)) << value;
    }
}

namespace {

/// Each declared name (of settings and switches alike) is a field of the effect's state reply and
/// holds its declared start there.
template <class Shared, class... Lists>
void expect_state_names(const Lists&... declared) {
    // The record is built on the heap like the others, and its untouched snapshot is turned into
    // the JSON that is searched below.
    const auto fresh = std::make_unique<Shared>();
    const json::Value state = commands::records::effect_state(fresh->snapshot());
    // A failed assertion returns from this function alone: the rest of that list is skipped, but
    // the next list is still checked.
    const auto expect = [&state](const auto& list) {
        for (const auto* p : list) {
            const auto* value = state.find(p->id);
            ASSERT_NE(value, nullptr) << p->id;
            // Both sides are compared as JSON text, so one line serves numbers, switches and
            // names, and a value of the right size but the wrong JSON type, such as 1 for true,
            // also fails.
            EXPECT_EQ(json::write(*value), json::write(commands::records::declared_value(p->initial))) << p->id;
        }
    };
    (expect(declared), ...);
}

}  // namespace

TEST(DeclaredParametersTest, TheStateRepliesNameEachDeclaredSettingAndSwitchAndStartItAsDeclared) {
    expect_state_names<vcomp::VCompShared>(vc::all, vc::switches);
    expect_state_names<tessel_eq::TesselEqShared>(te::all, te::switches);
    expect_state_names<quincegate::QuinceGateShared>(qg::all, qg::switches);
    expect_state_names<velour_verb::VelourVerbShared>(vv::all, vv::switches);
    expect_state_names<pitch_tune::PitchTuneShared>(pt::all, pt::switches);
    expect_state_names<enhancer::EnhancerShared>(en::all, en::switches);
    expect_state_names<oke_normalizer::OkeNormalizerShared>(on::all, on::switches);
    expect_state_names<vocal_leveler::VocalLevelerShared>(vl::all, vl::switches);
    // The mixer's switches are compared field by field with their declarations instead of through
    // a state reply.
    const audio_engine::MixerParams mixer;
    EXPECT_EQ(mixer.limiter_enabled.load(), audio_engine::parameters::limiter_enabled.initial);
    EXPECT_EQ(mixer.bgm_route_to_oke.load(), audio_engine::parameters::bgm_route_to_oke.initial);
}

namespace {

/// Where a choice is set and shown: the command that adds its effect (none: always there), the
/// one that sets it with `argument` beside the `others` it needs, and the state reply with the
/// path of the choice's field there ("": the reply itself, "bands.1.filter_type" within a list).
struct Place {
    // Rows are filled by position and all six members are strings, so two swapped values would
    // still compile. Keep this order and the rows in step.
    std::string add, set, state, argument, path, others;
};

/// One choice through its commands: where it starts, a value outside it, and one it takes.
struct ChoiceCall {
    std::string name;
    Place at;
    // All four are JSON text, quotes included where the value is a string. `inside` is what gets
    // sent and `inside_reads` what the state then shows; they can differ, as "1970s" is sent and
    // "Seventies" is read.
    std::string initial, outside, inside, inside_reads;
};

// The starting value comes from the declaration itself, so a changed default needs no change in
// the rows; the other three are given by hand.
template <class T, std::size_t N>
ChoiceCall choice_call(Place at, const dsp::Choice<T, N>& choice, std::string outside, std::string inside,
                       std::string inside_reads) {
    return {std::string(choice.id), std::move(at),     json::write(commands::records::declared_value(choice.initial)),
            std::move(outside),     std::move(inside), std::move(inside_reads)};
}

class DeclaredChoices : public app::testing::TemporaryHome {
protected:
    void SetUp() override {
        auto handles =
            core.states.audio().with([](app::AppAudioState& p) { return audio_engine::commands::poll_handles(p); });
        core.states.register_poll(std::make_unique<Guarded<app::AppPollState>>(app::AppPollState{*handles}));
    }
    /// The choice's field of the state reply as JSON text, or the whole reply.
    std::string state_of(const Place& at) {
        // Follows the dotted path through the parsed reply. An error reply, unreadable JSON or a
        // path that leads nowhere gives back the whole reply, so that the failed comparison shows
        // what was answered.
        std::string reply = core.call(at.state);
        if (!reply.starts_with("ok ")) return reply;
        const auto parsed = json::parse(reply.substr(3));
        if (!parsed) return reply;
        const json::Value* value = &*parsed;
        // An empty path skips the loop and yields the whole value. For "bands.1.filter_type" the
        // steps start at 0, 6 and 8, and the loop ends once `from` is 20, past the size of 19.
        for (std::size_t from = 0; value && from < at.path.size();) {
            // The last step has no dot after it: find then gives npos, and the minimum cuts it
            // down to the end of the path.
            const auto to = std::min(at.path.find('.', from), at.path.size());
            const std::string_view step = std::string_view(at.path).substr(from, to - from);
            // A step is an index if the value reached is a list, and a key otherwise. A step into
            // a list must be a number, as stoul throws on anything else; an index past the end
            // counts as not found.
            if (value->is_array()) {
                const auto index = std::stoul(std::string(step));
                value = index < value->as_array().size() ? &value->as_array()[index] : nullptr;
            } else {
                value = value->find(step);
            }
            from = to + 1;
        }
        return value ? json::write(*value) : reply;
    }
    /// The set command's arguments with `value` for the choice.
    static std::string set_args(const Place& at, std::string_view value) {
        // `value` is JSON text already and goes in unquoted, while doubled braces print single
        // ones. With `others` as "bandIndex":1 this gives {"bandIndex":1,"filterType":"notch"};
        // with empty `others` the comma is dropped too.
        return fmt::format(R"({{{}"{}":{}}})", at.others.empty() ? "" : at.others + ",", at.argument, value);
    }

    app::testing::DispatcherFixture core{commands::all_handlers()};
};

}  // namespace

// The page's list of scales is written from the wrappers' table: the declared presets, then the
// custom set of notes.
static_assert(commands::page::kPitchTuneCustomScale == pitch_tune::kCustomScale);
// The added one stands for the custom set of notes, which is a declared value but not an entry of
// the page's table.
static_assert(commands::page::kPitchTuneScales.size() + 1 == pitch_tune::parameters::scale.values.size());

TEST_F(DeclaredChoices, EachChoiceStartsAsDeclaredTakesItsValuesAndRefusesAnyOther) {
    // The order of rows matters: all share one core, and a row with an empty `add` uses the effect
    // put there by the row before it, as `color` does after `mode`. The last row has no effect to
    // add. Several outside values are near misses, such as "Music" for "music" or "Concert Hall"
    // with a space, so matching must be exact.
    const std::vector<ChoiceCall> calls{
        choice_call({"tessel_eq_add_to_chain", "tessel_eq_set_band", "tessel_eq_get_state", "filterType",
                     "bands.1.filter_type", R"("bandIndex":1)"},
                    te::filter_type, R"("notch")", R"("highPass24")", R"("highpass24")"),
        choice_call({"velour_verb_add_to_send", "velour_verb_set_params", "velour_verb_get_state", "mode", "mode", ""},
                    vv::mode, R"("Concert Hall")", R"("Nonlin")", R"("Nonlin")"),
        choice_call({"", "velour_verb_set_params", "velour_verb_get_state", "color", "color", ""}, vv::color,
                    R"("Sixties")", R"("1970s")", R"("Seventies")"),
        choice_call({"quince_gate_add_to_chain", "quince_gate_set_params", "quince_gate_get_state", "noiseMode",
                     "noise_mode", ""},
                    qg::noise_mode, R"("auto")", R"("manual")", R"("manual")"),
        choice_call({"", "quince_gate_set_params", "quince_gate_get_state", "optimizeMode", "optimize_mode", ""},
                    qg::optimize_mode, R"("Music")", R"("music")", R"("music")"),
        choice_call({"pitch_tune_add_to_chain", "pitch_tune_set_params", "pitch_tune_get_state", "scale", "scale", ""},
                    pt::scale, "13", "255", "255"),
        choice_call({"", "pitch_tune_set_params", "pitch_tune_get_state", "engine", "engine", ""}, pt::engine, "2", "1",
                    "1"),
        choice_call({"enhancer_add_to_chain", "enhancer_set_params", "enhancer_get_state", "model", "model", ""},
                    en::model, "2", "1", "1"),
        choice_call({"", "set_oke_pitch_method", "get_oke_pitch_method", "method", "", ""},
                    audio_engine::parameters::pitch_method, "7", "0", "0"),
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        // Asserted because later rows may depend on the effect being there.
        if (!c.at.add.empty()) {
            ASSERT_EQ(core.call(c.at.add), "ok null");
        }
        EXPECT_EQ(state_of(c.at), c.initial);

        const std::string refused = core.call(c.at.set, set_args(c.at, c.outside));
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // tests the beginning of the message. The list of allowed values that follows is left out
        // of the comparison.
        EXPECT_EQ(refused.rfind(fmt::format("err invalid args `{}` for command `{}`: {} is not one of ", c.at.argument,
                                            c.at.set, c.outside),
                                0),
                  0u)
            << refused;
        // The refusal must leave the choice at its start; an error reply alone would not show
        // that.
        EXPECT_EQ(state_of(c.at), c.initial);

        EXPECT_EQ(core.call(c.at.set, set_args(c.at, c.inside)), "ok null");
        EXPECT_EQ(state_of(c.at), c.inside_reads);
    }
}

TEST_F(DeclaredChoices, ARefusedChoiceLeavesTheOtherArgumentsOfItsCallUnwritten) {
    ASSERT_EQ(core.call("velour_verb_add_to_send"), "ok null");
    // The valid decay stands before the bad mode, so a handler that wrote each argument as it read
    // it would have stored 3 by the time it refused.
    EXPECT_EQ(core.call("velour_verb_set_params", R"({"decay":3,"mode":"Hall"})"),
              "err invalid args `mode` for command `velour_verb_set_params`: \"Hall\" is not one of \"ConcertHall\", "
              "\"BrightHall\", \"LargeHall\", \"DirtyHall\", \"SmoothHall\", \"Plate\", \"DirtyPlate\", "
              "\"SmoothPlate\", \"LargePlate\", \"Room\", \"DirtyRoom\", \"SmoothRoom\", \"LargeRoom\", \"Chamber\", "
              "\"DirtyChamber\", \"SmoothChamber\", \"LargeChamber\", \"Cathedral\", \"Palace\", \"RandomSpace\", "
              "\"SmoothRandom\", \"ChaoticHall\", \"ChaoticChamber\", \"ChaoticNeutral\", \"Sanctuary\", \"Nonlin\"");
    const std::string state = core.call("velour_verb_get_state");
    EXPECT_NE(state.find(R"("mode":"ConcertHall")"), std::string::npos) << state;
    // The comma is part of the search, so a longer number that merely begins with 1.5 does not
    // match.
    EXPECT_NE(state.find(R"("decay":1.5,)"), std::string::npos) << state;
}
