/*
 * Walks the JSON text and the parsed value side by side, noting the order of names in each object
 * and sorting the parsed members to match. One position in the text is shared by all the recursive
 * steps, so each must end just past the value it was given. A null target means there is nothing
 * to reorder, but the text is still consumed.
 */
#include "member_order.hpp"

#include <algorithm>

namespace vantor::web_shell {
namespace {

/// Walks a document that the reader has already accepted, so it checks nothing itself.
class Walk {
public:
    explicit Walk(std::string_view text) : text_(text) {}

    void value(json::Value* target) {
        space();
        if (at_ >= text_.size()) return;
        if (text_[at_] == '{') return object(target);
        if (text_[at_] == '[') return array(target);
        if (text_[at_] == '"') return (void)string();
        while (at_ < text_.size() && std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos) ++at_;
    }

private:
    void space() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
    }

    /// The raw string token, quotes included; the reader decodes it.
    std::string_view string() {
        // A backslash skips two bytes, so the escaped quote in "a\"b" does not end the token.
        const std::size_t begin = at_++;
        while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? std::size_t{2} : std::size_t{1};
        ++at_;
        return text_.substr(begin, at_ - begin);
    }

    void object(json::Value* target) {
        ++at_;
        std::vector<std::string> order;
        for (space(); at_ < text_.size() && text_[at_] != '}'; space()) {
            // `string` starts exactly at the current position, so the space after a comma must be
            // skipped here; `value` skips its own.
            if (text_[at_] == ',') ++at_, space();
            auto key = json::parse(string());
            std::string name = key && key->is_string() ? key->as_string() : std::string();
            space();
            ++at_;  // ':'
            json::Value* member = nullptr;
            if (target != nullptr && target->is_object()) {
                for (auto& [k, v] : target->as_object()) {
                    if (k == name) member = &v;
                }
            }
            value(member);
            // A repeated name moves to its last place: a, b, a leaves the order b, a.
            std::erase(order, name);
            order.push_back(std::move(name));
        }
        ++at_;
        if (target == nullptr || !target->is_object()) return;
        auto& members = target->as_object();
        // For a text that writes b before a, the order is b at 0 and a at 1, so the reader's a, b
        // becomes b, a. A name not found in the order goes last.
        std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) {
            return std::find(order.begin(), order.end(), a.first) < std::find(order.begin(), order.end(), b.first);
        });
    }

    void array(json::Value* target) {
        ++at_;
        std::size_t index = 0;
        for (space(); at_ < text_.size() && text_[at_] != ']'; space()) {
            if (text_[at_] == ',') ++at_;
            // An index beyond the parsed array gives null, so the element is walked without being
            // changed.
            json::Value* element = target != nullptr && target->is_array() && index < target->as_array().size()
                                       ? &target->as_array()[index]
                                       : nullptr;
            value(element);
            ++index;
        }
        ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

void restore_member_order(json::Value& value, std::string_view text) {
    Walk(text).value(&value);
}

}  // namespace vantor::web_shell
