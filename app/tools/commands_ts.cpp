// vantor-commands-ts: writes or checks the page's command wrappers.
//
//     vantor-commands-ts --write <commands.ts>    replace the file with what the declaration gives
//     vantor-commands-ts --check <commands.ts>    exit 1 (and say so) when the file differs

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "tools/typescript.hpp"
#include "vantor/base/files.hpp"

int main(int argc, char** argv) {
    if (argc != 3 || (std::string_view(argv[1]) != "--write" && std::string_view(argv[1]) != "--check")) {
        std::fprintf(stderr, "usage: %s --write|--check <commands.ts>\n", argv[0]);
        return 2;
    }
    std::string expected;
    try {
        expected = vantor::commands::render_commands_ts();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (std::string_view(argv[1]) == "--write") {
        auto written = vantor::files::replace(argv[2], expected);
        if (!written) std::fprintf(stderr, "%s\n", written.error().message.c_str());
        return written ? 0 : 1;
    }
    auto actual = vantor::files::read(argv[2]);
    if (actual && *actual == expected) return 0;
    std::fprintf(stderr, "%s differs from the command declaration; run vantor-commands-ts --write %s\n", argv[2],
                 argv[2]);
    return 1;
}
