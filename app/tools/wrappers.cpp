/*
 * Turns one command declaration into the text of a TypeScript function that returns what `invoke`
 * gives. render_wrapper picks a form by looking the command's name up in the page's lists;
 * plain_wrapper or object_wrapper then collects the function's parameters and the members of the
 * sent object as separate lists of strings. laid_out joins each list and settles the line breaks
 * last, since the width depends on the finished text. Argument keys are sent as declared, while
 * fields that callers fill in through an object are renamed to snake_case.
 */
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "tools/layout.hpp"
#include "tools/page_wrappers.hpp"

namespace vantor::commands::typescript {
namespace {

template <class List>
bool listed(const List& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Each underscore is dropped and raises the next character if it is a-z; a digit passes unchanged
// and uses up the raise. So "add_send2_plugin" gives "addSend2Plugin", or "AddSend2Plugin" with
// `capitalise_first`.
std::string camel_case(std::string_view snake, bool capitalise_first) {
    std::string out;
    bool upper = capitalise_first;
    for (char c : snake) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return out;
}

// Every capital gets an underscore of its own, so "fromRestore" gives "from_restore", but a run of
// capitals is split letter by letter.
std::string snake_case(std::string_view camel) {
    std::string out;
    for (char c : camel) {
        if (c >= 'A' && c <= 'Z') {
            out += '_';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

std::string wrapper_name(const Command& command) {
    // A rename changes only the function's name; the `invoke` call still carries the declared
    // command name.
    for (const auto& rename : page::kRenames) {
        if (rename.command == command.name) return std::string(rename.wrapper);
    }
    return camel_case(command.name, false);
}

std::string scalar_type(Kind kind, std::string_view name) {
    switch (kind) {
        case Kind::text:
            return "string";
        case Kind::boolean:
            return "boolean";
        case Kind::enumeration:
        case Kind::record:
            return std::string(name);
        case Kind::none:
            return "void";
        // Any kind without a case above is typed as a number, so a new kind that is not numeric
        // needs its own case; the default keeps the compiler from pointing that out.
        default:
            return "number";
    }
}

std::string value_type(const Type& type) {
    // For a list, `name` belongs to the element type, so a list of records named X becomes `X[]`.
    if (type.kind == Kind::list) return scalar_type(type.element, type.name) + "[]";
    return scalar_type(type.kind, type.name);
}

std::string result_type(const Type& type) {
    std::string base = value_type(type);
    return type.optional && type.kind != Kind::none ? base + " | null" : base;
}

}  // namespace

std::string value_or_null(const Type& type) {
    return result_type(type);
}

std::string doc_comment(std::string_view text, std::string_view indent) {
    std::string line = fmt::format("{}/** {} */", indent, text);
    if (line.size() <= kLineWidth) return line + "\n";
    std::string out = fmt::format("{}/**\n", indent);
    std::string current = fmt::format("{} *", indent);
    while (!text.empty()) {
        std::size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The second condition holds only once `current` has a word after its " *". Without it, a
        // word too long for any line would leave an empty comment line before it; such a word is
        // kept whole and overruns the width.
        if (current.size() + 1 + word.size() > kLineWidth && current.size() > indent.size() + 2) {
            out += current + "\n";
            current = fmt::format("{} *", indent);
        }
        current += fmt::format(" {}", word);
    }
    return out + current + fmt::format("\n{} */\n", indent);
}

std::string laid_out(const std::string& head, const std::vector<std::string>& items, const std::string& tail,
                     std::string_view indent, bool braces) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) joined += (i == 0 ? "" : ", ") + items[i];
    // An empty braced list becomes `{}` rather than braces around two spaces.
    std::string inner = braces ? (items.empty() ? "{}" : "{ " + joined + " }") : joined;
    std::string line = fmt::format("{}{}{}{}", indent, head, inner, tail);
    if (line.size() <= kLineWidth) return line + "\n";
    std::string out = fmt::format("{}{}{}\n", indent, head, braces ? "{" : "");
    for (const auto& item : items) out += fmt::format("{}  {},\n", indent, item);
    return out + fmt::format("{}{}{}\n", indent, braces ? "}" : "", tail);
}

namespace {

// The two lists may differ in length: an object form has one or two parameters but still sends one
// member for each argument.
struct Wrapper {
    std::vector<std::string> parameters;
    std::vector<std::string> sent;  ///< members of the arguments object
    std::string fields;             ///< an object type emitted before the function, if any
};

std::string interface_of(const std::string& name, const Command& command, std::size_t from) {
    std::string out = fmt::format("export type {} = {{\n", name);
    for (std::size_t i = from; i < command.argument_count; ++i) {
        const Argument& argument = command.arguments[i];
        out += argument.type.optional
                   ? fmt::format("  {}?: {} | null;\n", snake_case(argument.key), value_type(argument.type))
                   : fmt::format("  {}: {};\n", snake_case(argument.key), value_type(argument.type));
    }
    return out + "};\n\n";
}

Wrapper plain_wrapper(const Command& command) {
    Wrapper wrapper;
    bool null_when_absent = listed(page::kNullWhenAbsent, command.name);
    bool adder = listed(page::kPluginAdders, command.name);
    for (std::size_t i = 0; i < command.argument_count; ++i) {
        const Argument& argument = command.arguments[i];
        std::string type = value_type(argument.type);
        // TypeScript rejects a required parameter after one marked `?`. An optional argument with
        // a required one behind it is therefore typed `| null | undefined` and must be passed
        // explicitly; only trailing optional ones get `?`.
        bool later_required = std::any_of(command.arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                          command.arguments.begin() + command.argument_count,
                                          [](const Argument& a) { return !a.type.optional; });
        std::string key(argument.key);
        if (!argument.type.optional) {
            wrapper.parameters.push_back(fmt::format("{}: {}", key, type));
        } else if (later_required) {
            wrapper.parameters.push_back(fmt::format("{}: {} | null | undefined", key, type));
        } else {
            wrapper.parameters.push_back(fmt::format("{}?: {} | null", key, type));
        }
        if (adder && key == "format") {
            // Spreading `{}` leaves the key out altogether instead of sending it as null; `==
            // null` matches undefined too.
            wrapper.sent.push_back("...(format == null ? {} : { format: format.toLowerCase() })");
        } else if (adder && key == "fromRestore") {
            wrapper.sent.push_back("fromRestore: fromRestore ?? false");
        } else if (null_when_absent && argument.type.optional) {
            wrapper.sent.push_back(fmt::format("{}: {} ?? null", key, key));
        } else {
            wrapper.sent.push_back(key);
        }
    }
    return wrapper;
}

/// The settings writers (one object for all) and the option objects (after the first argument).
Wrapper object_wrapper(const Command& command, bool options_after_first) {
    Wrapper wrapper;
    std::size_t from = options_after_first ? 1 : 0;
    // "bgm_load" gives the type name `BgmLoadOptions`, "vcomp_set_params" gives
    // `VcompSetParamsFields`.
    std::string fields = camel_case(command.name, true) + (options_after_first ? "Options" : "Fields");
    wrapper.fields = interface_of(fields, command, from);
    std::string object = options_after_first ? "options" : "params";
    // The options object may itself be omitted, hence `?.`; a missing object then reads as
    // undefined and ends as null for optional fields.
    std::string access = options_after_first ? "options?." : "params.";
    if (options_after_first) {
        // A command in kOptionObjects must declare at least one argument, as the first is read
        // without a check.
        const Argument& first = command.arguments[0];
        wrapper.parameters.push_back(fmt::format("{}: {}", first.key, value_type(first.type)));
        wrapper.sent.push_back(std::string(first.key));
        wrapper.parameters.push_back(fmt::format("{}?: {}", object, fields));
    } else {
        wrapper.parameters.push_back(fmt::format("{}: {}", object, fields));
    }
    for (std::size_t i = from; i < command.argument_count; ++i) {
        const Argument& argument = command.arguments[i];
        std::string field = access + snake_case(argument.key);
        wrapper.sent.push_back(argument.type.optional ? fmt::format("{}: {} ?? null", argument.key, field)
                                                      : fmt::format("{}: {}", argument.key, field));
    }
    return wrapper;
}

}  // namespace

std::string render_wrapper(const Command& command) {
    bool writer = listed(page::kSettingsWriters, command.name);
    bool options = listed(page::kOptionObjects, command.name);
    // The object forms win over the plain one, so kPluginAdders and kNullWhenAbsent have no effect
    // on a command also listed as a writer or option object.
    Wrapper wrapper = writer || options ? object_wrapper(command, options) : plain_wrapper(command);
    std::string result = result_type(command.result);
    std::string out = wrapper.fields;
    out += laid_out(fmt::format("export function {}(", wrapper_name(command)), wrapper.parameters,
                    fmt::format("): Promise<{}> {{", result), "", false);
    std::string call = fmt::format("return invoke<{}>(\"{}\"", result, command.name);
    // Without arguments the call passes the name alone; laid_out would add an empty `{}`.
    if (command.argument_count == 0) {
        out += fmt::format("  {});\n", call);
    } else {
        out += laid_out(call + ", ", wrapper.sent, ");", "  ", true);
    }
    return out + "}\n";
}

}  // namespace vantor::commands::typescript
