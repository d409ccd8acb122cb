#pragma once
/// The component handler a plug-in's controller reports its edits to.

#include <boost/lockfree/spsc_queue.hpp>

#include "vantor/vst3-host/abi/vst3_controller.hpp"

namespace vantor::vst3_host {

class Vst3EditQueue final : public vst3::IComponentHandler {
public:
    struct Edit {
        vst3::ParamID id;
        vst3::ParamValue value;
    };

    vst3::tresult queryInterface(const char* iid, void** object) override {
        return vst3::answer_query(this, vst3::kIComponentHandlerIid, iid, object);
    }
    // Owned by the instance, which outlives the controller's use of it.
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }
    vst3::tresult beginEdit(vst3::ParamID) override { return vst3::kResultOk; }
    /// An edit that finds the queue full is dropped: the next one carries the newer value.
    vst3::tresult performEdit(vst3::ParamID id, vst3::ParamValue value) override {
        return edits_.push(Edit{id, value}) ? vst3::kResultOk : vst3::kResultFalse;
    }
    vst3::tresult endEdit(vst3::ParamID) override { return vst3::kResultOk; }
    vst3::tresult restartComponent(vst3::int32) override { return vst3::kNotImplemented; }

    /// Audio thread.
    bool pop(Edit& edit) noexcept { return edits_.pop(edit); }

private:
    boost::lockfree::spsc_queue<Edit, boost::lockfree::capacity<512>> edits_;
};

}  // namespace vantor::vst3_host
