#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>
#include <chrono>

#include <fstream>

#include "vantor/vst3-host/probe.hpp"

namespace vantor::vst3_host {
namespace {

const std::filesystem::path kChild = VANTOR_PROBE_CHILD;
const std::filesystem::path kFixtures = VANTOR_FIXTURES;

std::size_t open_descriptors() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

TEST(ProbeVerdict, FollowsExitCodeAndStatusLine) {
    struct Case {
        int code;
        std::string_view out, err;
        ProbeOutcome expected;
    };
    const Case cases[] = {
        {139, "", " \n", ProbeCrashed{}},
        {3, "", "word", ProbeFailed{"word"}},
        {1, "FAIL:load:x", "more", ProbeFailed{"FAIL:load:x more"}},
        {0, "  OK:VST3\r\n", "", ProbeOk{"VST3"}},
        {0, "banner from the plug-in\nOK:VST3\n", "", ProbeOk{"VST3"}},
        {0, "OK:", "", ProbeOk{""}},
        {0, "FAIL:why", "", ProbeFailed{"why"}},
        {0, "", "", ProbeFailed{""}},
        {0, "ok:VST3", "", ProbeFailed{"ok:VST3"}},
    };
    for (const auto& c : cases) {
        ProbeOutcome got = classify_probe(c.code, c.out, c.err);
        ASSERT_EQ(got.index(), c.expected.index()) << c.out << " / " << c.err;
        if (const auto* ok = std::get_if<ProbeOk>(&got)) {
            EXPECT_EQ(ok->detail, std::get<ProbeOk>(c.expected).detail);
        }
        if (const auto* no = std::get_if<ProbeFailed>(&got)) {
            EXPECT_EQ(no->reason, std::get<ProbeFailed>(c.expected).reason);
        }
    }
}

/// A sanitised build's children would report a plug-in's crash themselves and exit with an
/// error; the probe must see the crash as the system delivers it.
void let_children_crash() {
#if defined(__SANITIZE_ADDRESS__)
    ::setenv("ASAN_OPTIONS", "handle_segv=0:handle_abort=0", 1);
#endif
}

TEST(Probe, JudgesMisbehavingPluginsInAChildAndLeavesNothingOpen) {
    let_children_crash();
    std::size_t before = open_descriptors();
    EXPECT_TRUE(std::holds_alternative<ProbeCrashed>(run_probe(kChild, kFixtures / "crash.so", "vst3")));
    auto missing = run_probe(kChild, kFixtures / "no_factory.so", "vst3");
    ASSERT_TRUE(std::holds_alternative<ProbeFailed>(missing));
    EXPECT_EQ(std::get<ProbeFailed>(missing).reason, "FAIL:GetPluginFactory not found");
    // A banner bigger than a pipe holds, before the status line: drained while waiting.
    auto chatty = run_probe(kChild, kFixtures / "chatter.so", "vst3");
    ASSERT_TRUE(std::holds_alternative<ProbeOk>(chatty));
    EXPECT_EQ(std::get<ProbeOk>(chatty).detail, "VST3");
    auto good = run_probe(kChild, kFixtures / "good.so", "vst3");
    ASSERT_TRUE(std::holds_alternative<ProbeOk>(good));
    auto vst2 = run_probe(kChild, kFixtures / "good.so", "vst2");
    ASSERT_TRUE(std::holds_alternative<ProbeFailed>(vst2));
    EXPECT_EQ(std::get<ProbeFailed>(vst2).reason, "FAIL:No VST2 entry point");
    EXPECT_EQ(open_descriptors(), before);
}

/// "crash", "OK:<detail>", the failure's reason, or "other".
std::string verdict(const ProbeOutcome& got) {
    return std::holds_alternative<ProbeCrashed>(got)  ? "crash"
           : std::holds_alternative<ProbeOk>(got)     ? "OK:" + std::get<ProbeOk>(got).detail
           : std::holds_alternative<ProbeFailed>(got) ? std::get<ProbeFailed>(got).reason
                                                      : "other";
}

/// The child takes each plug-in the whole way the program would; a fault at any step is the
/// child's alone, and a plug-in that answers sound with NaN is refused as well.
TEST(Probe, TakesThePluginThroughSetUpAndSoundBeforeItAnswers) {
    let_children_crash();
    struct Case {
        std::string_view file, kind;
        std::string_view expected;  // "crash", "OK:<detail>", or the start of the failure's reason
    };
    const Case cases[] = {
        {"info_fault.so", "vst3", "crash"},
        {"create_fault.so", "vst3", "crash"},
        {"setup_fault.so", "vst3", "crash"},
        {"process_fault.so", "vst3", "crash"},
        {"nan.so", "vst3", "FAIL:process:output is not finite (NaN or infinity) in block 3 (noise)"},
        {"throw.so", "vst3", "FAIL:load:the plug-in threw: the factory throws"},
        {"good.so", "vst3", "OK:VST3"},
        {"vst2_crash.so", "vst2", "crash"},
        {"vst2_good.so", "vst2", "OK:VST2"},
        {"vst2_good.so", "vst3", "FAIL:GetPluginFactory not found"},
    };
    for (const auto& c : cases) {
        std::string seen = verdict(run_probe(kChild, kFixtures / c.file, std::string(c.kind), {}, {44100, 512}));
        EXPECT_TRUE(seen.starts_with(c.expected)) << c.file << " as " << c.kind << ": " << seen;
    }
}

/// A few seconds of sound and a change of rate: a plug-in that faults after some hundred blocks, or
/// that throws when set up again, is caught by its vetting. One that misbehaves only much later
/// gets past it, and is the chain's to deal with.
TEST(Probe, RunsSecondsOfSoundAndARateChangeBeforeItAnswers) {
    let_children_crash();
    struct Case {
        std::string_view file;
        ProbeSetup setup;
        std::string_view expected;  // as above
    };
    const Case cases[] = {
        {"fault_later.so", {48000, 256}, "crash"},
        {"active_throw.so", {48000, 256}, "FAIL:rate change:Fixture Effect: IComponent::setActive threw"},
        {"rate_throw.so", {96000, 256}, "FAIL:setup:Fixture Effect: IAudioProcessor::setupProcessing threw"},
        {"rate_throw.so", {48000, 256}, "OK:VST3"},
        {"processing_throw.so", {48000, 256}, "OK:VST3"},
        {"sometimes_nan.so", {44100, 128}, "OK:VST3"},
    };
    for (const auto& c : cases) {
        std::string seen = verdict(run_probe(kChild, kFixtures / c.file, "vst3", {}, c.setup));
        EXPECT_TRUE(seen.starts_with(c.expected)) << c.file << " at " << c.setup.sample_rate << ": " << seen;
    }
}

TEST(Probe, ReadsTheChainsRateAndBlockFromTheTwoArgumentsAfterTheKind) {
    const ProbeSetup start{};
    EXPECT_EQ(start, (ProbeSetup{48000, 256}));
    EXPECT_EQ(parse_probe_setup("44100", "1024"), (ProbeSetup{44100, 1024}));
    EXPECT_EQ(parse_probe_setup("96000", "1"), (ProbeSetup{96000, 1}));
    for (auto [rate, block] :
         {std::pair{"", ""}, {"ignored", "0"}, {"-48000", "65537"}, {"48000.5", "256 "}, {"7999", "99999999999"}}) {
        EXPECT_EQ(parse_probe_setup(rate, block), start) << rate << " / " << block;
    }
}

TEST(Probe, AProgramThatCannotBeStartedVetsNothing) {
    auto outcome = run_probe("/nonexistent/vantor-desk (deleted)", kFixtures / "good.so", "vst3");
    EXPECT_TRUE(std::holds_alternative<ProbeNotRun>(outcome));
}

TEST(Probe, KillsAHangingPluginAtTheDeadlineAndReapsIt) {
    auto start = std::chrono::steady_clock::now();
    auto outcome = run_probe(kChild, kFixtures / "hang.so", "vst3", {.deadline = std::chrono::milliseconds(800)});
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(std::holds_alternative<ProbeTimedOut>(outcome));
    EXPECT_GE(took, std::chrono::milliseconds(800));
    EXPECT_LT(took, std::chrono::seconds(5));
    // A VST2 entry point that never returns is held to the same deadline.
    auto vst2 = run_probe(kChild, kFixtures / "vst2_hang.so", "vst2", {.deadline = std::chrono::milliseconds(500)});
    EXPECT_TRUE(std::holds_alternative<ProbeTimedOut>(vst2));
    // No child of ours is left, running or as a zombie.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string pid, command, state, parent;
        stat >> pid >> command >> state >> parent;
        EXPECT_NE(parent, std::to_string(::getpid())) << command << " " << state;
    }
}

TEST(Probe, ResolvesABundleToItsSharedObjectUnlessTheKindIsVst2) {
    const std::filesystem::path bundle = "/usr/lib/vst3/ZamComp.vst3";
    if (!std::filesystem::exists(bundle)) GTEST_SKIP() << "zam-plugins is not installed";
    EXPECT_EQ(probe_module_path(bundle, "vst3"), bundle / "Contents/x86_64-linux/ZamComp.so");
    EXPECT_EQ(probe_module_path(bundle, "VST2"), bundle / "Contents/x86_64-linux/ZamComp.so");
    EXPECT_EQ(probe_module_path(bundle, "vst2"), bundle);
    EXPECT_TRUE(probe_module_path("relative.so", "vst2").is_absolute());
    auto outcome = run_probe(kChild, bundle, "vst3");
    ASSERT_TRUE(std::holds_alternative<ProbeOk>(outcome));
    EXPECT_EQ(std::get<ProbeOk>(outcome).detail, "VST3");
}

}  // namespace
}  // namespace vantor::vst3_host
