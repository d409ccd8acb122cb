// vantor-commands-ts: writes or checks the page's command wrappers and the types they carry.
//
//     vantor-commands-ts --write <folder>    replace commands.ts and records.ts in the folder with
//                                            what the declarations give
//     vantor-commands-ts --check <folder>    exit 1 (and say so) when either file differs

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/typescript.hpp"
#include "vantor/base/files.hpp"

int main(int argc, char** argv) {
    if (argc != 3 || (std::string_view(argv[1]) != "--write" && std::string_view(argv[1]) != "--check")) {
        std::fprintf(stderr, "usage: %s --write|--check <folder of commands.ts>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::vector<std::pair<std::filesystem::path, std::string>> expected;
    try {
        expected.emplace_back(folder / "commands.ts", vantor::commands::render_commands_ts());
        expected.emplace_back(folder / "records.ts", vantor::commands::render_records_ts());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const bool write = std::string_view(argv[1]) == "--write";
    int status = 0;
    for (const auto& [path, text] : expected) {
        if (write) {
            auto written = vantor::files::replace(path, text);
            if (!written) std::fprintf(stderr, "%s\n", written.error().message.c_str()), status = 1;
            continue;
        }
        auto actual = vantor::files::read(path);
        if (actual && *actual == text) continue;
        std::fprintf(stderr, "%s differs from the declarations; run vantor-commands-ts --write %s\n", path.c_str(),
                     folder.c_str());
        status = 1;
    }
    return status;
}
