// The context every `initialize` receives: the host application, which names itself and makes
// the messages and attribute lists through which a component and its controller talk.

#include <atomic>
#include <cstring>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "vantor/vst3-host/abi/vst3_host.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {
namespace {

/// The reference count of an object handed to a plug-in, which frees it with its last release.
template <class Interface>
class Counted : public Interface {
public:
    vst3::uint32 addRef() override { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }
    vst3::uint32 release() override {
        vst3::uint32 left = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

protected:
    Counted() = default;
    virtual ~Counted() = default;

    vst3::tresult answer(const vst3::TUID& own, const char* iid, void** object) {
        vst3::tresult result = vst3::answer_query(this, own, iid, object);
        if (result == vst3::kResultOk) addRef();
        return result;
    }

private:
    std::atomic<vst3::uint32> count_{1};
};

class AttributeList final : public Counted<vst3::IAttributeList> {
public:
    vst3::tresult queryInterface(const char* iid, void** object) override {
        return answer(vst3::kIAttributeListIid, iid, object);
    }
    vst3::tresult setInt(vst3::AttrID id, vst3::int64 value) override { return set(id, value); }
    vst3::tresult getInt(vst3::AttrID id, vst3::int64& value) override { return get(id, value); }
    vst3::tresult setFloat(vst3::AttrID id, double value) override { return set(id, value); }
    vst3::tresult getFloat(vst3::AttrID id, double& value) override { return get(id, value); }
    vst3::tresult setString(vst3::AttrID id, const vst3::char16* text) override {
        if (text == nullptr) return vst3::kInvalidArgument;
        return set(id, std::u16string(text));
    }
    /// Copies as much as fits, always terminated; `size_in_bytes` counts the buffer's bytes.
    vst3::tresult getString(vst3::AttrID id, vst3::char16* text, vst3::uint32 size_in_bytes) override {
        const auto* stored = find<std::u16string>(id);
        std::size_t units = size_in_bytes / sizeof(vst3::char16);
        if (stored == nullptr || text == nullptr || units == 0) return vst3::kResultFalse;
        std::size_t copied = std::min(stored->size(), units - 1);
        std::memcpy(text, stored->data(), copied * sizeof(vst3::char16));
        text[copied] = 0;
        return vst3::kResultOk;
    }
    vst3::tresult setBinary(vst3::AttrID id, const void* data, vst3::uint32 size_in_bytes) override {
        if (data == nullptr && size_in_bytes != 0) return vst3::kInvalidArgument;
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        return set(id, std::vector<std::uint8_t>(bytes, bytes + size_in_bytes));
    }
    /// The bytes stay valid as long as the list lives and the attribute is not set again.
    vst3::tresult getBinary(vst3::AttrID id, const void*& data, vst3::uint32& size_in_bytes) override {
        const auto* stored = find<std::vector<std::uint8_t>>(id);
        if (stored == nullptr) return vst3::kResultFalse;
        data = stored->data();
        size_in_bytes = static_cast<vst3::uint32>(stored->size());
        return vst3::kResultOk;
    }

private:
    using Value = std::variant<vst3::int64, double, std::u16string, std::vector<std::uint8_t>>;

    template <class T>
    vst3::tresult set(vst3::AttrID id, T value) {
        if (id == nullptr) return vst3::kInvalidArgument;
        values_[id] = std::move(value);
        return vst3::kResultOk;
    }
    template <class T>
    const T* find(vst3::AttrID id) const {
        if (id == nullptr) return nullptr;
        auto at = values_.find(id);
        return at == values_.end() ? nullptr : std::get_if<T>(&at->second);
    }
    template <class T>
    vst3::tresult get(vst3::AttrID id, T& value) const {
        const T* stored = find<T>(id);
        if (stored == nullptr) return vst3::kResultFalse;
        value = *stored;
        return vst3::kResultOk;
    }

    std::map<std::string, Value, std::less<>> values_;
};

class Message final : public Counted<vst3::IMessage> {
public:
    vst3::tresult queryInterface(const char* iid, void** object) override {
        return answer(vst3::kIMessageIid, iid, object);
    }
    vst3::FIDString getMessageID() override { return id_.c_str(); }
    void setMessageID(vst3::FIDString id) override { id_ = id != nullptr ? id : ""; }
    vst3::IAttributeList* getAttributes() override { return attributes_; }

    ~Message() override { attributes_->release(); }

private:
    std::string id_;
    AttributeList* attributes_ = new AttributeList();
};

class HostApplication final : public vst3::IHostApplication {
public:
    vst3::tresult queryInterface(const char* iid, void** object) override {
        return vst3::answer_query(this, vst3::kIHostApplicationIid, iid, object);
    }
    // Lives as long as the process: counts are answered and ignored.
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }

    vst3::tresult getName(vst3::String128 name) override {
        constexpr std::u16string_view kName = u"Vantor Studio";
        std::memcpy(name, kName.data(), kName.size() * sizeof(vst3::char16));
        name[kName.size()] = 0;
        return vst3::kResultOk;
    }

    /// A message or an attribute list, asked for by class and interface alike.
    vst3::tresult createInstance(char* cid, char* iid, void** object) override {
        if (object == nullptr) return vst3::kInvalidArgument;
        *object = nullptr;
        if (cid == nullptr || iid == nullptr) return vst3::kInvalidArgument;
        if (vst3::same_tuid(cid, vst3::kIMessageIid) && vst3::same_tuid(iid, vst3::kIMessageIid)) {
            *object = static_cast<vst3::IMessage*>(new Message());
            return vst3::kResultOk;
        }
        if (vst3::same_tuid(cid, vst3::kIAttributeListIid) && vst3::same_tuid(iid, vst3::kIAttributeListIid)) {
            *object = static_cast<vst3::IAttributeList*>(new AttributeList());
            return vst3::kResultOk;
        }
        return vst3::kNoInterface;
    }
};

}  // namespace

vst3::FUnknown* host_context() noexcept {
    static HostApplication host;
    return &host;
}

}  // namespace vantor::vst3_host
