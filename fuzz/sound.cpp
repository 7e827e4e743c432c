// Fuzzes sound decoding (WAV and OGG Vorbis): any bytes give a bounded clip of finite samples, or nothing.
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto clip = engine::AudioClip::Decode(fuzz::Bytes(data, size), "fuzz");
    if (!clip) return 0;
    if (clip->channels <= 0 || clip->frequency <= 0 || clip->length() > 60.5f) std::abort();
    for (float s : clip->samples)
        if (!std::isfinite(s) || std::fabs(s) > 1.0f) std::abort();
    return 0;
}
