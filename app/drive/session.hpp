#pragma once
/// vantor-drive's conversation: one JSON request a line in, one reply a line out, carrying the
/// request's `id`; events arrive on lines of their own. Replies of asynchronous commands come in
/// the order they finish, from whichever thread finishes them. `{"drive":"settle"}` is answered
/// once every request before it has been, so that a script can wait for an asynchronous one.
///
///     > {"id":1,"cmd":"get_app_state","args":{}}
///     < {"id":1,"ok":{...}}        or {"id":1,"err":"<the message>"}
///     < {"event":"audio:auto-recovered","payload":"<text>"}

#include <condition_variable>
#include <cstdio>
#include <istream>
#include <mutex>
#include <string_view>

#include "vantor/app/app_handle.hpp"
#include "vantor/app/dispatcher.hpp"
#include "vantor/base/json.hpp"

namespace vantor::drive {

/// Whole lines to one stream, never interleaved, each flushed at once.
class Output {
public:
    explicit Output(std::FILE* stream) : stream_(stream) {}
    void line(const json::Value& value);

private:
    std::mutex mutex_;
    std::FILE* stream_;
};

/// Events go to the output; addresses open as on the desktop.
class DriveHandle : public app::DesktopHandle {
public:
    explicit DriveHandle(Output& output) : output_(output) {}
    void emit(std::string_view event, const json::Value& payload) override;

private:
    Output& output_;
};

class Session {
public:
    Session(app::Dispatcher& dispatcher, Output& output) : dispatcher_(dispatcher), output_(output) {}

    /// Serves `input` until it ends, then waits until every taken call has been answered.
    void run(std::istream& input);

    /// Serves one request line.
    void serve(std::string_view line);

private:
    friend class DriveReply;
    void answered();

    app::Dispatcher& dispatcher_;
    Output& output_;
    std::mutex mutex_;
    std::condition_variable all_answered_;
    std::size_t outstanding_ = 0;
};

}  // namespace vantor::drive
