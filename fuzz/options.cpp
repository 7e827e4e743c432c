// Fuzzes the command line: pieces of the input (split at NUL or line feed) are the arguments.
#include <cmath>
#include <cstdlib>

#include "app/Options.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::ParseResult result = app::ParseOptions(fuzz::Pieces(fuzz::Text(data, size)));
    if (!result.options && result.error.empty()) std::abort();  // a refusal always names its reason
    return 0;
}
