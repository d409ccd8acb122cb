#include "vantor/base/log.hpp"

int main() {
    vantor::log::install_stderr("info", vantor::log::Style::automatic);
    constexpr vantor::log::Target kLog{"vantor_desk"};
    kLog.info("Vantor Studio started");
    return 0;
}
