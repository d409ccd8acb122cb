#include "drive/session.hpp"

#include <string>

#include <fmt/format.h>

#include "vantor/audio-device/drive.hpp"

namespace vantor::drive {

void Output::line(const json::Value& value) {
    std::string text = json::write(value);
    text += '\n';
    std::lock_guard lock(mutex_);
    std::fwrite(text.data(), 1, text.size(), stream_);
    std::fflush(stream_);
}

void DriveHandle::emit(std::string_view event, const json::Value& payload) {
    output_.line(json::object({{"event", event}, {"payload", payload}}));
}

/// Answers one request; a reply dropped without an answer says so, so that no request waits.
class DriveReply : public app::Reply {
public:
    DriveReply(Session& session, json::Value id, std::string command)
        : session_(session), id_(std::move(id)), command_(std::move(command)) {}

    ~DriveReply() override {
        if (!settled_) send("err", fmt::format("{} gave no answer", command_));
    }

    void resolve(json::Value value) override { send("ok", std::move(value)); }
    void reject(std::string message) override { send("err", std::move(message)); }

private:
    void send(const char* outcome, json::Value value) {
        if (settled_) return;
        settled_ = true;
        session_.output_.line(json::object({{"id", id_}, {outcome, std::move(value)}}));
        session_.answered();
    }

    Session& session_;
    json::Value id_;
    std::string command_;
    bool settled_ = false;
};

void Session::run(std::istream& input) {
    for (std::string line; std::getline(input, line);) {
        if (!line.empty()) serve(line);
    }
    std::unique_lock lock(mutex_);
    all_answered_.wait(lock, [this] { return outstanding_ == 0; });
}

void Session::serve(std::string_view line) {
    auto request = json::parse(line);
    if (!request || !request->is_object()) {
        std::string why = request ? "a request is a JSON object" : request.error().text();
        output_.line(json::object({{"id", nullptr}, {"err", fmt::format("bad request: {}", why)}}));
        return;
    }
    const json::Value* found_id = request->find("id");
    json::Value id = found_id != nullptr ? *found_id : json::Value(nullptr);
    if (dispatcher_ == nullptr) {
        output_.line(json::object({{"id", id}, {"err", refusal_}}));
        return;
    }
    const json::Value* command = request->find("cmd");
    if (const json::Value* drive = request->find("drive"); drive != nullptr && command == nullptr) {
        std::string name = drive->is_string() ? drive->as_string() : json::write(*drive);
        if (name == "settle") {
            std::unique_lock lock(mutex_);
            all_answered_.wait(lock, [this] { return outstanding_ == 0; });
            lock.unlock();
            output_.line(json::object({{"id", id}, {"ok", nullptr}}));
            return;
        }
        const json::Value* args = request->find("args");
        auto reply = audio_device::handle_drive_request(name, args != nullptr ? *args : json::Value(nullptr));
        output_.line(reply ? json::object({{"id", id}, {"ok", std::move(*reply)}})
                           : json::object({{"id", id}, {"err", reply.error().message}}));
        return;
    }
    if (command == nullptr || !command->is_string()) {
        output_.line(json::object({{"id", id}, {"err", "bad request: \"cmd\" (a string) or \"drive\" is required"}}));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++outstanding_;
    }
    const json::Value* args = request->find("args");
    app::Call call{command->as_string(), args != nullptr ? *args : json::Value(nullptr),
                   std::make_unique<DriveReply>(*this, id, command->as_string())};
    // A call that no command takes comes back untouched (see `Dispatcher::dispatch`).
    // NOLINTNEXTLINE(bugprone-use-after-move)
    if (!dispatcher_->dispatch(std::move(call))) call.reply->reject(app::not_found(command->as_string()));
}

void Session::answered() {
    std::lock_guard lock(mutex_);
    if (--outstanding_ == 0) all_answered_.notify_all();
}

}  // namespace vantor::drive
