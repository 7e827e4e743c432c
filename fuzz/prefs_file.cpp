// Fuzzes opening a preferences store file: any file opens as a store (set aside when damaged),
// reads, and takes a write.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/PreferencesStore.h"
#include "fuzz/FuzzInput.h"

namespace {
std::filesystem::path g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    std::string folder = (std::filesystem::temp_directory_path() / "ondavar-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    g_folder = folder;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(g_folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = (g_folder / "prefs.db").string();
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    {
        std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenFile(path);
        store->GetInt("Language");
        store->GetFloat("Volume");
        store->GetString("FlyPlan");
        store->TypeOf("TW_Airport");
        store->SetInt("fuzz", 1);
    }
    // Fresh files for the next input: the store, its journal and whatever was set aside.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(g_folder, ec)) std::filesystem::remove(entry.path(), ec);
    return 0;
}
