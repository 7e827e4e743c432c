// Fuzzes the remote configuration file: every change it would apply is an allowed key with a
// value that passes its own check, and a refused file brings no change at all.
#include <cstdlib>
#include <string>

#include "frontend/RemoteConfigFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    for (auto mode : {RemoteConfigFile::EmptyValue::Store, RemoteConfigFile::EmptyValue::Delete}) {
        const RemoteConfigFile::Parsed p = RemoteConfigFile::Parse(text, mode);
        if (!p.ok() && !p.changes.empty()) std::abort();
        for (const auto& c : p.changes) {
            if (!RemoteConfigFile::KeyAllowed(c.key)) std::abort();
            if (c.value && !RemoteConfigFile::ValueProblem(c.key, *c.value).empty()) std::abort();
            if (!c.value && mode == RemoteConfigFile::EmptyValue::Store) std::abort();
        }
    }
    return 0;
}
