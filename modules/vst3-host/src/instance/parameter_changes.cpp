/*
 * Collects parameter edits for a block into one queue of points per parameter, in fixed numbers of
 * slots, and hands them to the plug-in through the VST3 interfaces. Edits enter through add, which
 * finds or claims the queue and keeps one point at the block's start.
 */
#include "vantor/vst3-host/parameter_changes.hpp"

namespace vantor::vst3_host {
vst3::tresult ParamValueQueue::queryInterface(const char* iid, void** object) {
    return vst3::answer_query(this, vst3::kIParamValueQueueIid, iid, object);
}

vst3::tresult ParamValueQueue::getPoint(vst3::int32 index, vst3::int32& sample_offset, vst3::ParamValue& value) {
    if (index < 0 || index >= count_) return vst3::kInvalidArgument;
    sample_offset = points_[static_cast<std::size_t>(index)].offset;
    value = points_[static_cast<std::size_t>(index)].value;
    return vst3::kResultOk;
}

vst3::tresult ParamValueQueue::addPoint(vst3::int32 sample_offset, vst3::ParamValue value, vst3::int32& index) {
    // A full queue refuses the point and leaves index as it was.
    if (count_ == kMaxPoints) return vst3::kResultFalse;
    points_[static_cast<std::size_t>(count_)] = {sample_offset, value};
    index = count_++;
    return vst3::kResultOk;
}

bool ParameterChanges::add(vst3::ParamID id, vst3::ParamValue value) noexcept {
    vst3::int32 index = 0;
    vst3::int32 point = 0;
    // Null means that the id is new and no queue is left. An id that already has a queue is still
    // served when the table is full.
    vst3::IParamValueQueue* queue = addParameterData(id, index);
    if (queue == nullptr) return false;
    // Several edits before one block all land at its start: the newest stands, since a plug-in
    // may read only the first point of an offset.
    if (queue->getPointCount() > 0) return static_cast<ParamValueQueue*>(queue)->replace_last(value);
    return queue->addPoint(0, value, point) == vst3::kResultOk;
}

vst3::tresult ParameterChanges::queryInterface(const char* iid, void** object) {
    return vst3::answer_query(this, vst3::kIParameterChangesIid, iid, object);
}

vst3::IParamValueQueue* ParameterChanges::getParameterData(vst3::int32 index) {
    // Only the first count_ queues belong to the current set.
    return index >= 0 && index < count_ ? &queues_[static_cast<std::size_t>(index)] : nullptr;
}

vst3::IParamValueQueue* ParameterChanges::addParameterData(const vst3::ParamID& id, vst3::int32& index) {
    // Searching first keeps one queue per parameter id.
    for (vst3::int32 i = 0; i < count_; ++i) {
        if (queues_[static_cast<std::size_t>(i)].getParameterId() == id) {
            index = i;
            return &queues_[static_cast<std::size_t>(i)];
        }
    }
    if (count_ == kMaxParameters) return nullptr;
    queues_[static_cast<std::size_t>(count_)].reset(id);
    index = count_++;
    return &queues_[static_cast<std::size_t>(index)];
}

}  // namespace vantor::vst3_host
