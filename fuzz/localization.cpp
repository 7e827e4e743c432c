// Fuzzes the localisation table: any text loads, or is refused, and every lookup answers.
#include "engine/Localization.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kLanguages[] = {"english", "italian", "french", "german", "spanish"};
    fuzz::Split in = fuzz::TakeChoice(data, size);
    engine::Localization::Clear();
    engine::Localization::Load(in.rest);
    engine::Localization::SetLanguage(kLanguages[in.choice % 5]);
    engine::Localization::Get("MENU_PLAY");
    for (const std::string& piece : fuzz::Pieces(in.rest.substr(0, 64))) engine::Localization::Get(piece);
    return 0;
}
