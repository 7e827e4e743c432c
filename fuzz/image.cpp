// Fuzzes image decoding: any bytes give a checked image or nothing.
#include <cstdlib>

#include "engine/Image.h"
#include "fuzz/FuzzInput.h"

// Decodes each input and aborts if an accepted image is empty, larger than 8192 a side or has a
// pixel buffer of the wrong size.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::Image> image = engine::Image::Decode(fuzz::Bytes(data, size));
    if (!image) return 0;
    // Four bytes a pixel: 2 x 3 must hold 24.
    if (image->empty() || image->width() > 8192 || image->height() > 8192 ||
        image->Pixels().size() != static_cast<size_t>(image->width()) * image->height() * 4)
        std::abort();
    image->GetPixelBilinear(0.3f, 0.7f);
    return 0;
}
