/*
 * Keeps a chain slot for a plug-in that is not loaded: it reports the name and format, accepts
 * each prepare call, leaves the audio block untouched and refuses an editor with a message naming
 * the plug-in.
 */
#include "vantor/vst3-host/held_plugin.hpp"

#include <filesystem>

namespace vantor::vst3_host {
namespace {

class HeldPlugin final : public SlotProcessor {
public:
    HeldPlugin(std::string name, PluginFormat format) : name_(std::move(name)), format_(format) {}

    [[nodiscard]] std::string_view display_name() const noexcept override { return name_; }
    [[nodiscard]] std::string_view format_name() const noexcept override {
        return format_ == PluginFormat::Vst2 ? "VST2" : "VST3";
    }
    [[nodiscard]] bool held() const noexcept override { return true; }
    Status prepare(std::uint32_t, std::size_t) override { return ok(); }
    bool process(dsp::StereoBlock) noexcept override { return true; }
    [[nodiscard]] Status editor_refusal() const override { return fail("{} is not loaded", name_); }

private:
    std::string name_;
    PluginFormat format_;
};

}  // namespace

std::unique_ptr<SlotProcessor> make_held_plugin(const std::string& path, PluginFormat format) {
    // Only the text of the path is used, so the file need not exist: /fx/Comp.vst3 gives the name
    // Comp.
    std::filesystem::path file(path);
    std::string name = file.stem().string();
    return std::make_unique<HeldPlugin>(name.empty() ? file.filename().string() : name, format);
}

}  // namespace vantor::vst3_host
