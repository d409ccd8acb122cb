#pragma once
// What the benchmarks of the command path share: a reply that keeps the written answer, and a
// handle that goes nowhere.

#include <string>

#include "vantor/app/dispatcher.hpp"

namespace vantor::bench {

class StoringReply : public app::Reply {
public:
    explicit StoringReply(std::string& out) : out_(out) {}
    void resolve(json::Value value) override { out_ = json::write(value); }
    void reject(std::string message) override { out_ = std::move(message); }

private:
    std::string& out_;
};

class NowhereHandle : public app::AppHandle {
public:
    void emit(std::string_view, const json::Value&) override {}
    Status open_url(std::string_view) override { return ok(); }
};

}  // namespace vantor::bench
