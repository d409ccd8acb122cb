#pragma once
/// The host's parameter-change lists: fixed capacity, filled and read on the audio thread
/// without allocating. Owned by the host and never freed by the plug-in, so reference counts
/// are answered but ignored.

#include <array>

#include "vantor/vst3-host/abi/vst3_parameters.hpp"

namespace vantor::vst3_host {

class ParamValueQueue final : public vst3::IParamValueQueue {
public:
    static constexpr int kMaxPoints = 16;

    void reset(vst3::ParamID id) noexcept {
        id_ = id;
        count_ = 0;
    }

    vst3::tresult queryInterface(const char* iid, void** object) override;
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }
    vst3::ParamID getParameterId() override { return id_; }
    vst3::int32 getPointCount() override { return count_; }
    vst3::tresult getPoint(vst3::int32 index, vst3::int32& sample_offset, vst3::ParamValue& value) override;
    vst3::tresult addPoint(vst3::int32 sample_offset, vst3::ParamValue value, vst3::int32& index) override;
    /// Gives the last point a new value; false when there is none.
    bool replace_last(vst3::ParamValue value) noexcept {
        if (count_ == 0) return false;
        points_[static_cast<std::size_t>(count_ - 1)].value = value;
        return true;
    }

private:
    struct Point {
        vst3::int32 offset;
        vst3::ParamValue value;
    };
    std::array<Point, kMaxPoints> points_{};
    vst3::ParamID id_ = 0;
    vst3::int32 count_ = 0;
};

class ParameterChanges final : public vst3::IParameterChanges {
public:
    static constexpr int kMaxParameters = 64;

    /// Empties the list before a block; the queues' storage stays.
    void clear() noexcept { count_ = 0; }
    /// Sets the parameter's value at the start of the block, replacing one set there before;
    /// false when the list is full.
    bool add(vst3::ParamID id, vst3::ParamValue value) noexcept;

    vst3::tresult queryInterface(const char* iid, void** object) override;
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }
    vst3::int32 getParameterCount() override { return count_; }
    vst3::IParamValueQueue* getParameterData(vst3::int32 index) override;
    vst3::IParamValueQueue* addParameterData(const vst3::ParamID& id, vst3::int32& index) override;

private:
    std::array<ParamValueQueue, kMaxParameters> queues_{};
    vst3::int32 count_ = 0;
};

}  // namespace vantor::vst3_host
