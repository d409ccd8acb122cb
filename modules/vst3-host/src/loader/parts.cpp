// The component, its processor and its controller for one class of a module.

#include "vantor/base/log.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"vst3_host::loader"};

/// Connects component and controller both ways; the connection lives inside the plug-in, so
/// the point references go once it is made.
void connect(vst3::IComponent& component, vst3::IEditController& controller) {
    // Both interfaces are looked up before anything is connected, so a plug-in that offers only
    // one of the two points is left unconnected, not half connected.
    Vst3Ref<vst3::IConnectionPoint> from(vst3::query<vst3::IConnectionPoint>(&component, vst3::kIConnectionPointIid));
    Vst3Ref<vst3::IConnectionPoint> to(vst3::query<vst3::IConnectionPoint>(&controller, vst3::kIConnectionPointIid));
    if (!from || !to) {
        kLog.info("IConnectionPoint not available on this plugin");
        return;
    }
    // The two results are only logged: a refused direction neither undoes the other nor makes the
    // creation of the parts fail.
    vst3::tresult there = from->connect(to.get());
    vst3::tresult back = to->connect(from.get());
    kLog.info("IConnectionPoint: comp→ctrl={}, ctrl→comp={}", there, back);
}

// Asks the component for the class ID of its controller and has the factory make that class. Each
// way of having no controller returns an empty reference, not an error, so create_vst3_parts still
// succeeds for a plug-in without an editor.
Vst3Ref<vst3::IEditController> separate_controller(const Vst3Module& module, vst3::IComponent& component) {
    vst3::TUID cid{};
    if (vst3::tresult result = component.getControllerClassId(cid.data()); result != vst3::kResultOk) {
        kLog.info("getControllerClassId failed ({}), no separate editor", result);
        return {};
    }
    // `cid` starts zeroed, so a component that reports success without writing an ID ends here
    // too, before the factory is asked for a class that does not exist.
    if (cid == vst3::TUID{}) {
        kLog.info("Controller CID is all zeros, no separate editor");
        return {};
    }
    void* object = nullptr;
    vst3::tresult result = module.factory()->createInstance(cid.data(), vst3::kIEditControllerIid.data(), &object);
    if (result != vst3::kResultOk || object == nullptr) {
        kLog.info("Factory createInstance for controller failed ({})", result);
        return {};
    }
    Vst3Ref<vst3::IEditController> controller(static_cast<vst3::IEditController*>(object));
    if (vst3::tresult init = controller->initialize(host_context()); init != vst3::kResultOk) {
        kLog.warn("Controller initialize failed ({})", init);
    } else {
        kLog.info("Separate IEditController created and initialized");
    }
    connect(component, *controller);
    return controller;
}

}  // namespace

// Makes the object but does not initialize it. That step is left to the caller, as
// probe_connection_point shows when it calls initialize on the component itself.
Result<Vst3Ref<vst3::IComponent>> create_vst3_component(const Vst3Module& module, const vst3::TUID& cid) {
    kLog.info("Calling factory.createInstance (IComponent): {}", module.path.string());
    void* object = nullptr;
    vst3::tresult result = module.factory()->createInstance(cid.data(), vst3::kIComponentIid.data(), &object);
    // The result and the pointer are both tested, so a factory that reports success but hands out
    // nothing is a failure as well.
    if (result != vst3::kResultOk || object == nullptr) {
        return fail("Failed to create IComponent instance (result: {})", result);
    }
    kLog.info("createInstance (IComponent) ok");
    return Vst3Ref<vst3::IComponent>(static_cast<vst3::IComponent*>(object));
}

// Component, processor and controller are fetched in that order, because the later two are reached
// through the component. A missing processor is an error, while a missing controller leaves
// `parts.controller` empty in a successful result, so callers must test it before use.
Result<Vst3Parts> create_vst3_parts(const Vst3Module& module, const vst3::TUID& cid) {
    auto component = create_vst3_component(module, cid);
    if (!component) return tl::unexpected(component.error());
    Vst3Parts parts;
    parts.component = std::move(*component);
    kLog.info("Querying IAudioProcessor interface...");
    parts.processor = Vst3Ref<vst3::IAudioProcessor>(
        vst3::query<vst3::IAudioProcessor>(parts.component.get(), vst3::kIAudioProcessorIid));
    if (!parts.processor) return fail("Plugin does not support IAudioProcessor");
    kLog.info("IAudioProcessor ok");
    // The component itself is asked first. Only when it does not implement the controller
    // interface is the factory asked for a second object.
    if (auto* same = vst3::query<vst3::IEditController>(parts.component.get(), vst3::kIEditControllerIid)) {
        kLog.info("IEditController: same object as component");
        parts.controller = Vst3Ref<vst3::IEditController>(same);
        // Tells callers that both references lead to one object, which has no other half to
        // connect to; probe_connection_point skips such a plug-in.
        parts.controller_is_component = true;
        return parts;
    }
    kLog.info("IEditController: separate object (GUI via main thread)");
    parts.controller = separate_controller(module, *parts.component);
    return parts;
}

}  // namespace vantor::vst3_host
