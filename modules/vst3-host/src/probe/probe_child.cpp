// The child's side of the probe: everything here runs in a throw-away process, so a plug-in
// that crashes or hangs in its load routine takes only this process with it.

#include <cstdio>
#include <cstdlib>

#include "vantor/plugin-library/shared_library.hpp"
#include "vantor/vst3-host/abi/vst3_factory.hpp"
#include "vantor/vst3-host/probe.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::plugins {
namespace {

int status(std::FILE* stream, const std::string& line, int code) {
    std::fprintf(stream, "%s\n", line.c_str());
    std::fflush(stream);
    return code;
}

int check_vst3(const plugin_library::SharedLibrary& library) {
    auto entry = reinterpret_cast<vst3::ModuleEntryProc>(library.symbol("ModuleEntry"));
    auto get_factory = reinterpret_cast<vst3::GetFactoryProc>(library.symbol("GetPluginFactory"));
    if (get_factory == nullptr) return status(stdout, "FAIL:GetPluginFactory not found", 1);
    if (entry != nullptr && !entry(library.handle())) return status(stdout, "FAIL:ModuleEntry returned false", 1);
    vst3::IPluginFactory* factory = get_factory();
    if (auto exit = reinterpret_cast<vst3::ModuleExitProc>(library.symbol("ModuleExit")); entry && exit) {
        if (factory != nullptr) factory->release();
        exit();
    }
    if (factory == nullptr) return status(stdout, "FAIL:GetPluginFactory returned NULL", 1);
    return status(stdout, "OK:VST3", 0);
}

}  // namespace

int probe_child_main(const std::string& module_path, const std::string& kind) {
    plugin_library::disable_core_dumps();
    auto library = plugin_library::SharedLibrary::open(module_path);
    if (!library) return status(stdout, "FAIL:load:" + library.error().message, 1);
    if (kind == "vst2" || kind == "Vst2") {
        bool found = library->symbol("VSTPluginMain") != nullptr || library->symbol("main") != nullptr;
        return found ? status(stdout, "OK:VST2", 0) : status(stdout, "FAIL:No VST2 entry point", 1);
    }
    return check_vst3(*library);
}

int probe_connection_point(const std::string& module_path) {
    plugin_library::disable_core_dumps();
    auto module = load_vst3_module(module_path);
    if (!module) return status(stderr, "FAIL:load:" + module.error().message, 1);
    if ((*module)->classes.empty()) return status(stderr, "FAIL:no_classes", 1);
    auto parts = create_vst3_parts(**module, (*module)->classes.front().cid);
    if (!parts) return status(stderr, "FAIL:create_processor:" + parts.error().message, 1);
    if (parts->controller_is_component) return status(stdout, "SKIP:same_object", 0);
    if (!parts->controller) return status(stdout, "SKIP:no_controller", 0);
    if (vst3::tresult result = parts->component->initialize(nullptr); result != vst3::kResultOk) {
        return status(stderr, "FAIL:component_init:" + std::to_string(result), 1);
    }
    auto* from = vst3::query<vst3::IConnectionPoint>(parts->component.get(), vst3::kIConnectionPointIid);
    auto* to = vst3::query<vst3::IConnectionPoint>(parts->controller.get(), vst3::kIConnectionPointIid);
    if (from == nullptr || to == nullptr) {
        status(stdout, "SKIP:no_connection_point", 0);
    } else {
        vst3::tresult there = from->connect(to);
        vst3::tresult back = to->connect(from);
        status(stdout, "OK:" + std::to_string(there) + "," + std::to_string(back), 0);
    }
    // Ends at once, tearing nothing down: the point of this mode is what the connection does,
    // not whether the plug-in survives its teardown.
    std::_Exit(0);
}

}  // namespace vantor::plugins
