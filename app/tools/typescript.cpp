#include "tools/typescript.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "commands/record_table.hpp"
#include "commands/table.hpp"
#include "tools/layout.hpp"
#include "tools/page_wrappers.hpp"

namespace vantor::commands {
namespace {

using typescript::kLineWidth;
using typescript::laid_out;

void check_page_names() {
    auto declared = [](std::string_view name) {
        return std::any_of(kCommands.begin(), kCommands.end(), [&](const Command& c) { return c.name == name; });
    };
    auto check = [&](std::string_view name) {
        if (!declared(name)) throw std::runtime_error(fmt::format("page wrapper names undeclared `{}`", name));
    };
    for (const auto& rename : page::kRenames) check(rename.command);
    for (auto name : page::kSettingsWriters) check(name);
    for (auto name : page::kPluginAdders) check(name);
    for (auto name : page::kOptionObjects) check(name);
    for (auto name : page::kNullWhenAbsent) check(name);
}

/// The records and enumerations that the wrappers' parameters and results name.
std::set<std::string> wrapper_type_names() {
    std::set<std::string> names;
    auto add = [&](const Type& type) {
        Kind kind = type.kind == Kind::list ? type.element : type.kind;
        if (kind == Kind::record || kind == Kind::enumeration) names.emplace(type.name);
    };
    for (const auto& command : kCommands) {
        add(command.result);
        for (std::size_t i = 0; i < command.argument_count; ++i) add(command.arguments[i].type);
    }
    return names;
}

/// Object types rather than interfaces: a record is then a plain record of fields, which the
/// effects' panels read by field name (an interface would lack the index signature).
std::string declared_records() {
    std::string out;
    for (const auto& record : kRecords) {
        out += typescript::doc_comment(record.summary, "");
        const bool shares = !record.shared.empty();
        out += shares ? fmt::format("export type {} = {} & {{\n", record.name, record.shared)
                      : fmt::format("export type {} = {{\n", record.name);
        for (std::size_t i = 0; i < (shares ? record.own_count : record.field_count); ++i) {
            const Argument& field = record.fields[i];
            const bool may_be_left_out = field.may_be_left_out || (record.sent && field.type.optional);
            std::string type = field.type.kind == Kind::none ? "null" : typescript::value_or_null(field.type);
            out += fmt::format("  {}{}: {};\n", field.key, may_be_left_out ? "?" : "", type);
        }
        if (record.open) out += "  [field: string]: unknown;\n";
        out += "};\n\n";
    }
    return out;
}

/// `export type name = "a" | "b";` on one line, the values on a line of their own, or one a line.
std::string union_type(std::string_view name, const std::vector<std::string>& values) {
    std::string line = fmt::format("export type {} = {};", name, fmt::join(values, " | "));
    std::string indented = fmt::format("  {};", fmt::join(values, " | "));
    if (line.size() <= kLineWidth) return line + "\n";
    if (indented.size() <= kLineWidth) return fmt::format("export type {} =\n{}\n", name, indented);
    std::string out = fmt::format("export type {} =\n", name);
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += fmt::format("  | {}{}\n", values[i], i + 1 == values.size() ? ";" : "");
    }
    return out;
}

std::string enumerations() {
    std::string out;
    for (const auto& enumeration : kEnumerations) {
        std::vector<std::string> values;
        for (std::size_t i = 0; i < enumeration.count; ++i)
            values.push_back(fmt::format("\"{}\"", enumeration.values[i]));
        auto list = std::find_if(page::kEnumerationLists.begin(), page::kEnumerationLists.end(),
                                 [&](const auto& l) { return l.enumeration == enumeration.name; });
        if (list == page::kEnumerationLists.end()) {
            out += union_type(enumeration.name, values);
        } else {
            out += laid_out(fmt::format("export const {} = [", list->constant), values, "] as const;", "", false);
            out += fmt::format("export type {} = (typeof {})[number];\n", enumeration.name, list->constant);
        }
        out += "\n";
    }
    return out;
}

std::string command_names() {
    std::vector<std::string> names;
    for (const auto& command : kCommands) names.push_back(fmt::format("\"{}\"", command.name));
    return "/** The name of every command the core answers. */\n" + union_type("CommandName", names) + "\n";
}

constexpr std::string_view kHeader =
    R"ts(// Written by vantor-commands-ts from the core's command declaration (app/commands/table.hpp).
// Do not edit: change the declaration and run
//     build/release/bin/vantor-commands-ts --write frontend/src/shared/ipc
// Each wrapper sends its command's camelCase keys and returns the core's promise unchanged. The
// command names, enumerations and records come from ./records, and pass on from here.

)ts";

constexpr std::string_view kRecordsHeader =
    R"ts(// Written by vantor-commands-ts from the core's declarations of commands, enumerations and
// records (app/commands/table.hpp, enumerations.hpp, record_table.hpp). Do not edit: change the
// declaration and run
//     build/release/bin/vantor-commands-ts --write frontend/src/shared/ipc
// It imports nothing, so that whatever calls the core may name these types.

)ts";

constexpr std::string_view kConverters = R"ts(/** Gain in dB for a linear gain; minus infinity for 0 or less. */
export function linearToDb(gain: number): number {
  return gain <= 0 ? Number.NEGATIVE_INFINITY : 20 * Math.log10(gain);
}

/** Linear gain for a gain in dB. */
export function dbToLinear(db: number): number {
  return 10 ** (db / 20);
}

)ts";

std::string pitch_tune_scales() {
    std::vector<std::string> names;
    std::vector<std::string> masks;
    for (const auto& scale : page::kPitchTuneScales) {
        names.push_back(fmt::format("\"{}\"", scale.name));
        masks.push_back(fmt::format("{}", scale.mask));
    }
    std::string out = "/** Scale presets of pitch correction: the index is the `scale` value. */\n";
    out += laid_out("export const PITCH_TUNE_SCALE_NAMES = [", names, "] as const;", "", false);
    out += fmt::format(
        "\n/** The `scale` value of a mask chosen note by note. */\nexport const PITCH_TUNE_SCALE_CUSTOM = {};\n\n",
        page::kPitchTuneCustomScale);
    // Short enough for one line: the page's formatter would lay a longer list of numbers out in rows.
    out += fmt::format("const SCALE_MASKS = [{}];\n", fmt::join(masks, ", "));
    out += R"ts(
/** The allowed pitch classes (bit n = pitch class n, C = 0) of a preset scale on `key`. */
export function pitchTuneAbsoluteScaleMask(scale: number, key: number): number {
  const mask = SCALE_MASKS[scale] ?? 4095;
  const shift = ((key % 12) + 12) % 12;
  return ((mask << shift) | (mask >> (12 - shift))) & 4095;
}

)ts";
    return out;
}

}  // namespace

std::string render_records_ts() {
    std::string out(kRecordsHeader);
    out += command_names();
    out += enumerations();
    out += declared_records();
    out.pop_back();
    return out;
}

std::string render_commands_ts() {
    check_page_names();
    std::string out(kHeader);
    out += "import { invoke } from \"./invoke\";\n";
    std::set<std::string> names = wrapper_type_names();
    std::vector<std::string> types(names.begin(), names.end());
    out += laid_out("import type ", types, " from \"./records\";", "", true);
    out += "\nexport { isInShell } from \"./invoke\";\nexport * from \"./records\";\n\n";
    out += pitch_tune_scales();
    out += kConverters;
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        out += typescript::render_wrapper(kCommands[i]);
        if (i + 1 < kCommands.size()) out += "\n";
    }
    return out;
}

}  // namespace vantor::commands
