// Loading a VST3 module: the shared object, its entry function and factory, and the list of
// audio classes that may be instantiated any number of times.

#include "vantor/base/log.hpp"
#include "vantor/vst3-host/scanner.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::loader"};

std::vector<Vst3AudioClass> audio_classes(vst3::IPluginFactory& factory, std::int32_t count) {
    std::vector<Vst3AudioClass> classes;
    for (std::int32_t index = 0; index < count; ++index) {
        vst3::PClassInfo info{};
        if (factory.getClassInfo(index, &info) != vst3::kResultOk) continue;
        std::string category = text_from_fixed_bytes(info.category, sizeof info.category);
        if (category != vst3::kAudioModuleClass || info.cardinality != vst3::kManyInstances) continue;
        classes.push_back({text_from_fixed_bytes(info.name, sizeof info.name), std::move(category), info.cid, index});
    }
    return classes;
}

}  // namespace

Vst3Module::~Vst3Module() {
    // Loading runs under its caller's guard; letting go runs in a destructor, where a throw ends
    // the program.
    const std::string file = path.string();
    const ForeignCode code{file, file.c_str()};
    if (factory_ != nullptr) (void)call_foreign(code, "IPluginFactory::release", [this] { factory_->release(); });
    if (entered_) {
        if (auto exit = reinterpret_cast<vst3::ModuleExitProc>(library_.symbol("ModuleExit"))) {
            (void)call_foreign(code, "ModuleExit", [exit] { return exit(); });
        }
    }
    library_.close();
}

Result<std::shared_ptr<Vst3Module>> load_vst3_module(const std::filesystem::path& path) {
    auto file = find_bundle_dll(path);
    if (!file) return fail("No VST3 DLL found in {}", path.string());
    kLog.info("Loading VST3 DLL: {}", file->string());
    auto library = plugin_library::SharedLibrary::open(*file);
    if (!library) return tl::unexpected(library.error());
    kLog.info("VST3 DLL loaded: {}", file->string());

    std::shared_ptr<Vst3Module> module(new Vst3Module());
    module->library_ = std::move(*library);
    module->path = path;
    // The entry function must run before the factory is asked for; a module that refuses it is
    // not in a state to be used.
    if (auto entry = reinterpret_cast<vst3::ModuleEntryProc>(module->library_.symbol("ModuleEntry"))) {
        if (!entry(module->library_.handle())) return fail("ModuleEntry failed for {}", file->string());
        module->entered_ = true;
    }
    auto get_factory = reinterpret_cast<vst3::GetFactoryProc>(module->library_.symbol("GetPluginFactory"));
    if (get_factory == nullptr) return fail("GetPluginFactory not exported by {}", file->string());
    kLog.info("Calling GetPluginFactory: {}", file->string());
    module->factory_ = get_factory();
    if (module->factory_ == nullptr) return fail("GetPluginFactory returned null");
    kLog.info("GetPluginFactory ok");

    vst3::PFactoryInfo info{};
    if (module->factory_->getFactoryInfo(&info) == vst3::kResultOk) {
        module->vendor = text_from_fixed_bytes(info.vendor, sizeof info.vendor);
        module->url = text_from_fixed_bytes(info.url, sizeof info.url);
        module->email = text_from_fixed_bytes(info.email, sizeof info.email);
    } else {
        module->vendor = "Unknown";
    }
    std::int32_t count = module->factory_->countClasses();
    module->classes = audio_classes(*module->factory_, count);
    kLog.info("Loaded VST3: {} ({}) - {} audio classes", module->vendor, module->classes.size(), count);
    return module;
}

}  // namespace vantor::vst3_host
