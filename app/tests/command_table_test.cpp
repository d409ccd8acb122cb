/*
 * Checks the table of commands the dispatcher works from: its names, where each command runs, its
 * handlers and its parsed signatures. A command's position in kCommands is its identity:
 * find_command turns a name into that index, and the handler table is read with the same index.
 * The lookup is also tested with names that are nearly right, and for doing its work without
 * touching the heap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "commands/handlers.hpp"
#include "commands/lookup.hpp"
#include "vantor/base/realtime.hpp"

namespace vantor::commands {
namespace {

TEST(CommandTable, DeclaresEveryCommandOnce) {
    std::set<std::string_view> names;
    std::size_t longest = 0;
    // The set swallows repeated names, so a smaller set than table means a duplicate. The distance
    // from the table's start is the command's index, which the lookup must return; for a repeated
    // name it could not fit both entries.
    for (const auto& command : kCommands) {
        names.insert(command.name);
        longest = std::max(longest, command.name.size());
        // The shortest name allowed has eight characters, as "poll_all" does.
        EXPECT_GE(command.name.size(), 8u) << command.name;
        EXPECT_EQ(find_command(command.name), static_cast<std::size_t>(&command - kCommands.data()));
    }
    EXPECT_EQ(names.size(), kCommands.size()) << "a name declared twice";
    EXPECT_EQ(kLongestName, longest);
}

/// What waits on a plug-in, a file's analysis, the network or the user runs off the dispatcher's
/// thread; what the page calls many times a second answers on it.
TEST(CommandTable, WhatMayWaitRunsOffTheDispatcher) {
    for (std::string_view name :
         {"scan_vst3_plugins", "test_all_plugins", "add_vst3_plugin", "add_send_plugin", "add_send2_plugin",
          "open_plugin_editor", "open_send_plugin_editor", "open_send2_plugin_editor", "tonalis_analyze_file",
          "tonalis_capture_finish", "google_auth_start", "google_token_refresh", "discord_auth_start"}) {
        // Has to stop the test, since the next line dereferences the optional.
        ASSERT_TRUE(find_command(name)) << name;
        EXPECT_EQ(kCommands[*find_command(name)].mode, Mode::async) << name;
    }
    for (std::string_view name : {"poll_all", "vocal_leveler_set_oke_offset_db", "bgm_load"}) {
        ASSERT_TRUE(find_command(name)) << name;
        EXPECT_NE(kCommands[*find_command(name)].mode, Mode::async) << name;
    }
}

TEST(CommandTable, EveryDeclaredCommandHasItsHandler) {
    const HandlerTable& handlers = all_handlers();
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        // An empty slot would still compile and only show when the page calls the command, so each
        // index is checked here and the failing name printed.
        EXPECT_NE(handlers.at(i), nullptr) << kCommands[i].name << " answers \"not built yet\"";
    }
}

TEST(CommandTable, NearMissesAreUnknown) {
    // One near miss for each way to differ: case, a trailing space, one letter short, then empty,
    // far too short, and a name that is too long.
    for (std::string_view name : {"Poll_all", "poll_all ", "poll_al", "get_app_stat", "", "x",
                                  "an_unreasonably_long_name_that_no_command_has"}) {
        EXPECT_FALSE(find_command(name)) << '"' << name << '"';
    }
}

TEST(CommandTable, LookupAllocatesNothing) {
    realtime::reset_audio_allocations();
    {
        // The probe counts allocations on marked threads only.
        realtime::AudioThreadScope marked;
        // Covers two names that are found, of quite different lengths, and one that is not, so
        // neither outcome may allocate.
        for (std::string_view name : {"poll_all", "vocal_leveler_set_oke_offset_db", "not_a_command_at_all"}) {
            // The volatile store keeps the compiler from dropping a lookup whose result is not
            // used.
            volatile bool found = find_command(name).has_value();
            (void)found;
        }
    }
    // Read after the marked scope has closed, so that whatever the checks allocate themselves is
    // not counted.
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}

TEST(CommandTable, ReadsTheNotation) {
    // If the command is missing, value() throws and the test fails there, instead of indexing the
    // table with a wrong number.
    const Command& bgm_load = kCommands[find_command("bgm_load").value()];
    ASSERT_EQ(bgm_load.argument_count, 5);
    EXPECT_EQ(bgm_load.arguments[0].key, "filePath");
    EXPECT_EQ(bgm_load.arguments[0].type.kind, Kind::text);
    EXPECT_FALSE(bgm_load.arguments[0].type.optional);
    EXPECT_EQ(bgm_load.arguments[4].type.kind, Kind::f32);
    EXPECT_TRUE(bgm_load.arguments[4].type.optional);

    const Command& save = kCommands[find_command("save_shortcut_bindings").value()];
    // A list keeps the kind of its members in `element`, and `name` then holds the record type
    // those members have.
    EXPECT_EQ(save.arguments[0].type.kind, Kind::list);
    EXPECT_EQ(save.arguments[0].type.element, Kind::record);
    EXPECT_EQ(save.arguments[0].type.name, "ShortcutBinding");

    const Command& latency = kCommands[find_command("get_device_actual_latency_ms").value()];
    EXPECT_EQ(latency.arguments[2].type.kind, Kind::enumeration);
    // The result is described like an argument, with a kind and an optional flag: this one is a
    // number or null.
    EXPECT_EQ(latency.result.kind, Kind::f32);
    EXPECT_TRUE(latency.result.optional);

    const Command& editor = kCommands[find_command("open_plugin_editor").value()];
    EXPECT_EQ(editor.mode, Mode::async);
    // A command also declares which shared states it needs. This one takes the app and the audio
    // state but not the poll state.
    EXPECT_TRUE(editor.takes(kApp) && editor.takes(kAudio) && !editor.takes(kPoll));
}

}  // namespace
}  // namespace vantor::commands
