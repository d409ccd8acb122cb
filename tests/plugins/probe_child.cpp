// The probe's child mode on its own, so that the host's tests can run it without the program.

#include <string>

#include "vantor/vst3-host/probe.hpp"

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--probe-plugin") {
        auto setup = vantor::vst3_host::parse_probe_setup(argc >= 6 ? argv[4] : "", argc >= 6 ? argv[5] : "");
        return vantor::vst3_host::probe_child_main(argv[2], argv[3], setup);
    }
    if (argc >= 3 && std::string(argv[1]) == "--probe-vendor") return vantor::vst3_host::probe_vendor_main(argv[2]);
    if (argc >= 3 && std::string(argv[1]) == "--probe-cp") return vantor::vst3_host::probe_connection_point(argv[2]);
    return 2;
}
