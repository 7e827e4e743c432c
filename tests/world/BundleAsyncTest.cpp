// The bundle-only asynchronous asset load: a request answered from the bundle folder, null
// without the folder, and a finished request without an asset when the bundle lacks it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "world/BundleCache.h"

TEST(BundleAsync, AnswersFromTheBundleOnlyAndNullWithoutIt) {
    const std::string saved = engine::Resources::Root();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("ondavar_async_bundle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "mapdetail");
    engine::Resources::SetRoot(root.string());
    BundleCache::Reset();
    engine::Resources::AddMemoryText("mapdetail/layer_3", "bundled");
    engine::Resources::AddMemoryText("maps/layer_3", "own");  // the named resource is not this call's part

    engine::Log::StartCapture();
    auto found = BundleCache::LoadFromBundleAsync("maps", "layer_3", "mapdetail");
    auto missing = BundleCache::LoadFromBundleAsync("maps", "layer_9", "mapdetail");
    auto noBundle = BundleCache::LoadFromBundleAsync("maps", "layer_3", "otherbundle");
    const bool logged = engine::Log::CapturedContains("Loading asset async from bundle");
    engine::Log::StopCapture();
    BundleCache::Reset();
    engine::Resources::ClearMemory();
    engine::Resources::SetRoot(saved);
    std::filesystem::remove_all(root);

    ASSERT_TRUE(found);
    EXPECT_TRUE(found->isDone);
    EXPECT_FLOAT_EQ(found->progress(), 1);
    EXPECT_EQ(found->asset, "mapdetail/layer_3");
    EXPECT_EQ(std::string(found->bytes.begin(), found->bytes.end()), "bundled");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->asset);
    EXPECT_EQ(noBundle, nullptr);
    EXPECT_TRUE(logged);
}
