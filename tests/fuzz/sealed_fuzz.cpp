// Feeds arbitrary bytes to the opener of sealed files ("VTRLOCAL") under a fixed key and checks:
// - nothing crashes, leaks or overflows (the build adds ASan and UBSan);
// - bytes that were not sealed under the key never open;
// - the bytes sealed as plaintext open to exactly themselves, and a sealed file with any one
//   byte changed does not open.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "vantor/melodex-bridge/vault.hpp"

namespace melodex_bridge = vantor::melodex_bridge;
namespace credential_store = vantor::credential_store;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

/// A store that always holds the same key, so that no file or service is touched.
class FixedKey final : public credential_store::CredentialStore {
public:
    vantor::Result<std::optional<std::string>> read() override {
        return std::optional<std::string>("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
    }
    vantor::Status write(std::string_view) override { return vantor::fail("read-only store"); }
};

melodex_bridge::Vault& vault() {
    static melodex_bridge::Vault instance(std::make_unique<FixedKey>(), std::filesystem::temp_directory_path());
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Random bytes forge a valid tag with probability 2^-128: any success here is a fault.
    check(!vault().open(input).has_value());

    auto sealed = vault().seal(input);
    check(sealed.has_value() && sealed->size() == size + melodex_bridge::kContainerOverhead);
    auto opened = vault().open(*sealed);
    check(opened.has_value() && *opened == input);
    std::string changed = *sealed;
    changed[size % changed.size()] = static_cast<char>(changed[size % changed.size()] ^ 0x01);
    check(!vault().open(changed).has_value());
    return 0;
}
