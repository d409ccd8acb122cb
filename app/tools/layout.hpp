#pragma once
/// The pieces of the wrapper module: type names, line layout and one wrapper a command.

#include <string>
#include <string_view>
#include <vector>

#include "commands/declaration.hpp"

namespace vantor::commands::typescript {

/// The page formatter's line width.
inline constexpr std::size_t kLineWidth = 100;

/// `head` + `items` + `tail` on one line, or one item a line (with a trailing comma) when that
/// line would be too long; `braces` wraps the items in `{ }` as an object or a named import.
[[nodiscard]] std::string laid_out(const std::string& head, const std::vector<std::string>& items,
                                   const std::string& tail, std::string_view indent, bool braces);

/// `/** text */` on one line, or the text wrapped at word breaks inside `/**` and ` */` when that
/// line would be too long.
[[nodiscard]] std::string doc_comment(std::string_view text, std::string_view indent);

/// The TypeScript type of a value of `type`; an optional one may be null.
[[nodiscard]] std::string value_or_null(const Type& type);

/// The function (and the interface of its fields, where it takes one object) for `command`.
[[nodiscard]] std::string render_wrapper(const Command& command);

}  // namespace vantor::commands::typescript
