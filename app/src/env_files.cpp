/*
 * Fills the process environment from .env files. seed_environment asks env_file_paths for the
 * candidate paths, and seed_environment_from reads them in that order, parses each with
 * parse_env_file and sets the variables that are still unset. An earlier file therefore wins over
 * a later one. The settings see these values only if seeding runs before they are read.
 */
#include "vantor/app/env_files.hpp"

#include <algorithm>

#include "vantor/base/files.hpp"
#include "vantor/process/environment.hpp"

namespace vantor::app {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first character is a letter or underscore; digits and dots may follow. "A1.b" is a key,
// while "1A" gives an empty key, which ends the parse.
bool is_key_char(char c, bool first) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    return letter || (!first && ((c >= '0' && c <= '9') || c == '.'));
}

// The carriage return is trimmed at the end only: lines are split at the line feed, so a CRLF file
// leaves one there.
std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

/// After a closing quote only blanks or a comment may follow.
bool only_comment_left(std::string_view rest) {
    rest = trim_blanks(rest);
    return rest.empty() || rest.front() == '#';
}

// Reads what follows the equals sign. Null means malformed and ends the whole parse; an empty text
// is a valid empty value.
std::optional<std::string> read_value(std::string_view text) {
    text = trim_blanks(text);
    if (text.empty()) return std::string();
    char quote = text.front();
    if (quote == '\'') {
        std::size_t end = text.find('\'', 1);
        if (end == std::string_view::npos || !only_comment_left(text.substr(end + 1))) return std::nullopt;
        // Single-quoted text is taken literally: backslashes stay as they are, and no single quote
        // can occur inside.
        return std::string(text.substr(1, end - 1));
    }
    if (quote == '"') {
        std::string value;
        for (std::size_t i = 1; i < text.size(); ++i) {
            char c = text[i];
            if (c == '"') return only_comment_left(text.substr(i + 1)) ? std::optional(value) : std::nullopt;
            if (c != '\\') {
                value += c;
                continue;
            }
            // The index moves on to the escaped character, so an escaped quote does not close the
            // value. A backslash at the very end has nothing to escape and is malformed.
            if (++i == text.size()) return std::nullopt;
            switch (text[i]) {
                case 'n':
                    value += '\n';
                    break;
                case 't':
                    value += '\t';
                    break;
                case 'r':
                    value += '\r';
                    break;
                case '"':
                case '\\':
                case '$':
                    value += text[i];
                    break;
                default:
                    return std::nullopt;
            }
        }
        // The closing quote is missing. The caller passes one line at a time, so a quoted value
        // cannot run on to the next.
        return std::nullopt;
    }
    // A # inside a word belongs to the value: "a#b" stays whole, while "a #b" gives "a".
    std::size_t comment = text.find(" #");
    if (comment == std::string_view::npos) comment = text.find("\t#");
    return std::string(trim_blanks(text.substr(0, comment)));
}

}  // namespace

// Stops at the first malformed line and marks the file incomplete; the variables read before that
// line are kept and still get seeded.
EnvFile parse_env_file(std::string_view text) {
    EnvFile file;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trim_blanks(text.substr(0, end));
        // The last line may lack a line feed. Without this case npos + 1 would wrap to 0 and the
        // loop would read the same text for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("export ")) line = trim_blanks(line.substr(7));
        std::size_t key_end = 0;
        while (key_end < line.size() && is_key_char(line[key_end], key_end == 0)) ++key_end;
        std::string_view key = line.substr(0, key_end);
        std::string_view rest = trim_blanks(line.substr(key_end));
        std::optional<std::string> value;
        if (!key.empty() && rest.starts_with('=')) value = read_value(rest.substr(1));
        if (!value) {
            file.complete = false;
            return file;
        }
        file.variables.emplace_back(std::string(key), std::move(*value));
    }
    return file;
}

std::vector<fs::path> env_file_paths(const fs::path& working_folder, const std::optional<fs::path>& executable,
                                     bool development) {
    std::vector<fs::path> paths;
    // Takes the nearest match only, climbing from the working folder. The root is its own parent,
    // which ends the climb; an empty folder is tried once as the bare relative path.
    auto first_upwards = [&](const fs::path& relative) {
        for (fs::path folder = working_folder;; folder = folder.parent_path()) {
            std::error_code error;
            if (fs::is_regular_file(folder / relative, error)) {
                // From inside "app", both searches find the same file: it is read once.
                if (std::find(paths.begin(), paths.end(), folder / relative) == paths.end()) {
                    paths.push_back(folder / relative);
                }
                return;
            }
            if (folder == folder.parent_path() || folder.empty()) return;
        }
    };
    if (development) {
        first_upwards(fs::path("app") / ".env");
        first_upwards(".env");
    }
    // Added without a check, as unreadable files are skipped when seeding. It comes last, so the
    // files found by the searches take precedence.
    if (executable) paths.push_back(executable->parent_path() / ".env");
    return paths;
}

void seed_environment(bool development) {
    std::error_code error;
    fs::path working_folder = fs::current_path(error);
    if (error) working_folder.clear();
    seed_environment_from(env_file_paths(working_folder, process::executable_path(), development), development);
}

void seed_environment_from(const std::vector<fs::path>& paths, bool development) {
    for (const auto& path : paths) {
        auto text = files::read(path);
        if (!text) continue;
        for (const auto& [key, value] : parse_env_file(*text).variables) {
            // Outside development builds a file cannot set the VANTOR_ variables that the settings
            // are read from.
            if (!development && key.starts_with("VANTOR_")) continue;
            process::set_variable_if_unset(key, value);
        }
    }
}

}  // namespace vantor::app
