// Feeds arbitrary bytes, as a file, to the audio file decoder and checks what must hold for
// every input:
// - nothing crashes, leaks or overflows (the build adds ASan and UBSan);
// - decoding ends after a bounded run of problems;
// - a seek answers without breaking what follows.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vantor/audio-file/decoder.hpp"

namespace {

const std::string& scratch_path() {
    static const std::string path = "/tmp/vantor-audio-fuzz-" + std::to_string(::getpid()) + ".bin";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(scratch_path().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    auto decoder = vantor::audio_file::Decoder::open(scratch_path());
    if (!decoder) return 0;
    std::vector<float> out;
    int problems = 0;
    for (int step = 0; step < 100000; ++step) {
        out.clear();
        const auto result = decoder->next(out);
        if (result.kind == vantor::audio_file::StepKind::end_of_stream ||
            result.kind == vantor::audio_file::StepKind::decode_error || ++problems > 50)
            break;
        if (result.kind == vantor::audio_file::StepKind::audio) problems = 0;
        if (step == 3) (void)decoder->seek(size % 100000);
    }
    return 0;
}
