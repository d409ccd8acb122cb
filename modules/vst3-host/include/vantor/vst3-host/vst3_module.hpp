#pragma once
/// A loaded VST3 module and the interface objects of one of its classes. Loading runs plug-in
/// code and may take long: never on the audio thread.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/plugin-library/shared_library.hpp"
#include "vantor/vst3-host/abi/vst3_controller.hpp"
#include "vantor/vst3-host/abi/vst3_factory.hpp"
#include "vantor/vst3-host/abi/vst3_processing.hpp"
#include "vantor/vst3-host/vst3_ref.hpp"

namespace vantor::vst3_host {

struct Vst3AudioClass {
    std::string name, category;
    vst3::TUID cid{};
    std::int32_t index = 0;  // the factory's index; gaps where classes were skipped
};

/// Immutable after the load; shared by the pipeline and each chain slot made from it. The last
/// owner releases the factory, calls the module's exit function and unloads the library.
class Vst3Module {
public:
    Vst3Module(const Vst3Module&) = delete;
    Vst3Module& operator=(const Vst3Module&) = delete;
    ~Vst3Module();

    std::string vendor, url, email;
    std::vector<Vst3AudioClass> classes;  // ascending factory index
    std::filesystem::path path;           // as the caller gave it, bundle or file

    [[nodiscard]] vst3::IPluginFactory* factory() const noexcept { return factory_; }

private:
    friend Result<std::shared_ptr<Vst3Module>> load_vst3_module(const std::filesystem::path& path);
    Vst3Module() = default;

    plugin_library::SharedLibrary library_;
    vst3::IPluginFactory* factory_ = nullptr;
    bool entered_ = false;
};

[[nodiscard]] Result<std::shared_ptr<Vst3Module>> load_vst3_module(const std::filesystem::path& path);

struct Vst3Parts {
    Vst3Ref<vst3::IComponent> component;  // created, not yet initialised
    Vst3Ref<vst3::IAudioProcessor> processor;
    Vst3Ref<vst3::IEditController> controller;  // the component itself, a separate object, or none
    bool controller_is_component = false;
};

[[nodiscard]] Result<Vst3Ref<vst3::IComponent>> create_vst3_component(const Vst3Module& module, const vst3::TUID& cid);
/// A separate controller is created and initialised here and connected to the component.
[[nodiscard]] Result<Vst3Parts> create_vst3_parts(const Vst3Module& module, const vst3::TUID& cid);

/// The context every `initialize` receives: the host application, which creates the messages
/// and attribute lists a component and its controller exchange. It lives as long as the process.
[[nodiscard]] vst3::FUnknown* host_context() noexcept;

/// Bytes up to the first zero (all of the field when there is none), invalid UTF-8 replaced.
[[nodiscard]] std::string text_from_fixed_bytes(const char* bytes, std::size_t width);
/// UTF-16 units up to the first zero, unpaired surrogates replaced.
[[nodiscard]] std::string text_from_utf16_name(const vst3::char16* units, std::size_t width);

}  // namespace vantor::vst3_host
