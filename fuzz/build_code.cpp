// Fuzzes the build code resource ("build;version;native") and version numbers.
#include "core/DynamicBuildCode.h"
#include "engine/Resources.h"
#include "fuzz/FuzzInput.h"

// Feeds each input to DynamicBuildCode both as a bare version number and as the stored resource.
// No result is compared, so only a crash, hang or sanitizer report counts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    DynamicBuildCode::VersionToNumber(text);
    engine::Resources::AddMemoryText("buildcode", std::string(text));
    // Has to stand between storing the new text and reading the codes.
    DynamicBuildCode::ResetForTests();
    if (auto version = DynamicBuildCode::VersionCode()) DynamicBuildCode::VersionToNumber(*version);
    DynamicBuildCode::BuildCode();
    DynamicBuildCode::NativeBuildCode();
    return 0;
}
