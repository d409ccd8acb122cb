// The release key, in a file of its own so that the end-to-end tests' build of the program can
// carry a test key (VANTOR_TEST_UPDATE_KEY) while the program itself carries the build's.

#include "vantor/app/build_defaults.hpp"
#include "vantor/app/settings.hpp"

namespace vantor::app {

const char* built_in_update_key() noexcept {
#ifdef VANTOR_TEST_UPDATE_KEY
    return VANTOR_TEST_UPDATE_KEY;
#else
    return build::kUpdatePublicKey;
#endif
}

}  // namespace vantor::app
