#pragma once
/// One command call as the dispatcher receives it from whatever carries the page's calls (the
/// window shell, vantor-drive, a test).

#include <memory>
#include <string>
#include <string_view>

#include "vantor/base/json.hpp"

namespace vantor::app {

/// The answer channel of one call. Exactly one of the two is called once, from any thread.
class Reply {
public:
    virtual ~Reply() = default;
    virtual void resolve(json::Value value) = 0;
    virtual void reject(std::string message) = 0;
};

struct Call {
    /// Only needs to live until `Dispatcher::dispatch` returns.
    std::string_view name;
    /// The arguments object exactly as the page wrote it (2.0 stays a fraction).
    json::Value args;
    std::unique_ptr<Reply> reply;
};

}  // namespace vantor::app
