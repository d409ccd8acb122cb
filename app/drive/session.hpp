#pragma once
/// vantor-drive's conversation: one JSON request a line in, one reply a line out, carrying the
/// request's `id`; events arrive on lines of their own. Replies of asynchronous commands come in
/// the order they finish, from whichever thread finishes them; `{"id":n,"drive":"settle"}` waits
/// until every call taken before it has been answered, then answers null.
///
///     > {"id":1,"cmd":"get_app_state","args":{}}
///     < {"id":1,"ok":{...}}        or {"id":1,"err":"<the message>"}
///     < {"event":"audio:auto-recovered","payload":"<text>"}

#include <condition_variable>
#include <cstdio>
#include <istream>
#include <mutex>
#include <string>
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
    Session(app::Dispatcher& dispatcher, Output& output) : dispatcher_(&dispatcher), output_(output) {}
    /// A session of a drive that found another copy on its data folder: every request, a drive
    /// request too, is refused with `refusal`.
    Session(std::string refusal, Output& output) : refusal_(std::move(refusal)), output_(output) {}

    /// Serves `input` until it ends, then waits until every taken call has been answered.
    void run(std::istream& input);

    /// Serves one request line.
    void serve(std::string_view line);

private:
    friend class DriveReply;
    void answered();

    app::Dispatcher* dispatcher_ = nullptr;
    std::string refusal_;
    Output& output_;
    std::mutex mutex_;
    std::condition_variable all_answered_;
    std::size_t outstanding_ = 0;
};

}  // namespace vantor::drive
