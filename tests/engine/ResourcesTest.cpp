// Resource lookup by name, refused names, the in-memory overlay, images and colours.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

// Runs resource lookup and image decoding against a folder of fixture files. The root folder and
// the in-memory overlay are static state of Resources, so the fixture points the root at the test
// data before each test and afterwards puts back the old root and empties the overlay. Tests may
// therefore change both freely, as the save test does when it moves the root to a temporary
// folder.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        // The two literals are joined by the preprocessor's neighbour rule, so the macro must
        // expand to a string literal.
        Resources::SetRoot(ONDAVAR_TEST_DATA_DIR "/resources");
    }
    void TearDown() override {
        // Runs even after a failed ASSERT, so no overlay entry can hide a file from a later test.
        Resources::ClearMemory();
        Resources::SetRoot(savedRoot_);
    }

private:
    std::string savedRoot_;
};

// The tolerance of 0.001 is finer than one byte step (1/255, about 0.004), so a channel that is
// off by a single level fails.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

// The 2x2 fixture as our rows hold it (bottom row first).
const Color kBlue = Colors::blue;
// The half-transparent alpha makes the blending tests cover the fourth channel too.
const Color kWhite = Color::FromBytes(255, 255, 255, 128);
const Color kRed = Colors::red;
const Color kGreen = Colors::green;

}  // namespace

TEST_F(ResourcesTest, NamesResolveInTheDocumentedOrder) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"exact", "exact"},          // the exact file before "exact.txt"
        {"exact.txt", "exact.txt"},  // a name may carry its extension
        {"order", "txt"},            // ".txt" before ".csv"
        {"table", "a,b\n1,2\n"},
        {"sub", "sub.txt"},          // the folder "sub" is passed over
        {"sub/inner", "inner"},
        {"./sub/inner", "inner"},
        {"bom", "hello"},            // LoadText drops the byte-order mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Resources::Exists(c.name));
        EXPECT_EQ(Resources::LoadText(c.name).value_or("<none>"), c.text);
    }
    EXPECT_EQ(Resources::LoadBytes("raw"), (std::vector<uint8_t>{0x00, 0x01, 0xff, 0xfe}));
    // The bytes come back untouched: three for the UTF-8 mark plus five for "hello".
    EXPECT_EQ(Resources::LoadBytes("bom")->size(), 8u);

    Log::StartCapture();
    EXPECT_FALSE(Resources::Exists("nothing/here"));
    // Exists stays silent about a missing name. This has to be checked before LoadText, which logs
    // that same name.
    EXPECT_FALSE(Log::CapturedContains("nothing/here"));
    EXPECT_FALSE(Resources::LoadText("nothing/here"));
    EXPECT_TRUE(Log::CapturedContains("resource not found: \"nothing/here\"", LogLevel::Warning));
    Log::StopCapture();
}

TEST_F(ResourcesTest, NamesLeavingTheRootAreRefused) {
    // Some of these would lead back to a real fixture, such as "../resources/exact", so the
    // refusal must come from the name itself and not from a failed lookup.
    for (const char* name : {"../resources/exact", "sub/../../resources/exact", "..", "/etc/passwd", "sub/..", ""}) {
        SCOPED_TRACE(name);
        Log::StartCapture();
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_FALSE(Resources::LoadBytes(name));
        EXPECT_FALSE(Resources::LoadText(name));
        EXPECT_TRUE(Log::CapturedContains("refused", LogLevel::Warning));
        Log::StopCapture();
    }
    // The explicit length of 10 keeps the embedded NUL in the name; without it the view would end
    // at "exact", which exists.
    EXPECT_FALSE(Resources::LoadText(std::string_view("exact\0.txt", 10)));
    // "..." and "a..b" are ordinary names, not parent folders.
    EXPECT_TRUE(Resources::Exists("exact") && !Resources::Exists("..."));
}

TEST_F(ResourcesTest, MemoryResourcesHideFilesUntilCleared) {
    Resources::AddMemoryText("exact", "from memory");
    Resources::AddMemoryText("only/in/memory", "m");
    EXPECT_EQ(Resources::LoadText("exact"), "from memory");
    EXPECT_TRUE(Resources::Exists("only/in/memory"));
    Resources::ClearMemory();
    EXPECT_EQ(Resources::LoadText("exact"), "exact");
    EXPECT_FALSE(Resources::Exists("only/in/memory"));
}

TEST_F(ResourcesTest, PngFixtureDecodesWithTheBottomRowFirst) {
    std::optional<Image> image = Resources::LoadImage("quad");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 2);
    ASSERT_EQ(image->height(), 2);
    ExpectColor(image->GetPixel(0, 0), kBlue);
    ExpectColor(image->GetPixel(1, 0), kWhite);
    ExpectColor(image->GetPixel(0, 1), kRed);
    ExpectColor(image->GetPixel(1, 1), kGreen);
    ExpectColor(image->GetPixel(-3, 7), kRed);  // clamped to the top-left corner
    // Each coordinate is clamped by itself: (9, -1) becomes (1, 0), the bottom-right pixel.
    ExpectColor(image->GetPixel(9, -1), kWhite);
}

TEST_F(ResourcesTest, BilinearReadsBlendBetweenPixelCentres) {
    Image image = *Resources::LoadImage("quad");
    struct Case {
        float u, v;
        Color expected;
    };
    const Color all = (kBlue + kWhite + kRed + kGreen) * 0.25f;
    // In a 2x2 image the pixel centres lie at 0.25 and 0.75. For v = 0.625 the blend is (0.625 -
    // 0.25) / 0.5 = 0.75 of the way from the bottom row to the top.
    const Case cases[] = {
        {0.25f, 0.25f, kBlue},  // a pixel centre gives the pixel
        {0.75f, 0.75f, kGreen},
        {0.0f, 0.0f, kBlue},    // beyond the outer centres the edge holds
        {-2.0f, 5.0f, kRed},    // u, v clamped
        {0.5f, 0.5f, all},
        {0.5f, 0.25f, (kBlue + kWhite) * 0.5f},
        {0.25f, 0.625f, Color::Lerp(kBlue, kRed, 0.75f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << "," << c.v);
        ExpectColor(image.GetPixelBilinear(c.u, c.v), c.expected);
    }
}

TEST_F(ResourcesTest, ImageSurvivesEncodeDecodeAndSave) {
    Image image(3, 2, Colors::gray);
    image.SetPixel(0, 0, Color(1, 0.5f, 0, 0.25f));
    image.SetPixel(2, 1, Colors::clear);
    image.SetPixel(3, 0, Colors::red);  // outside: ignored
    ExpectColor(image.GetPixel(1, 1), Color::FromBytes(128, 128, 128));

    std::vector<uint8_t> png = image.EncodePng();
    std::optional<Image> back = Image::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    // PNG is lossless, so the pixels must match exactly, with no tolerance.
    EXPECT_EQ(back->Pixels(), image.Pixels());

    std::string dir = (std::filesystem::temp_directory_path() / "ondavar-img-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so from here on dir holds the real folder
    // name.
    ASSERT_TRUE(mkdtemp(dir.data()));
    ASSERT_TRUE(image.SavePng(dir + "/saved.png"));
    Resources::SetRoot(dir);
    std::optional<Image> loaded = Resources::LoadImage("saved");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Pixels(), image.Pixels());
    // Saving does not create missing folders; it reports failure through its result.
    EXPECT_FALSE(image.SavePng(dir + "/no/such/folder/x.png"));
    std::filesystem::remove_all(dir);
}

TEST_F(ResourcesTest, CorruptImagesAreReportedNotDecoded) {
    Log::StartCapture();
    EXPECT_FALSE(Resources::LoadImage("broken"));
    EXPECT_TRUE(Log::CapturedContains("cannot decode image resource \"broken\"", LogLevel::Warning));
    std::vector<uint8_t> truncated = Image(4, 4, Colors::white).EncodePng();
    // Half the file still begins with a valid PNG signature, so the decoder has to notice the
    // missing data further in.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(Image::Decode(truncated));
    EXPECT_FALSE(Image::Decode({}));
    Log::StopCapture();
}

TEST(Color, BytesRoundTripAndLerpClamps) {
    // Every byte must survive the trip through float, which needs rounding: v / 255 * 255 can land
    // just below v, and truncation would then give v - 1.
    for (int v = 0; v < 256; ++v) EXPECT_EQ(Color::ToByte(Color::FromBytes(v, 0, 0).r), v);
    EXPECT_EQ(Color::ToByte(-0.5f), 0);
    EXPECT_EQ(Color::ToByte(7.0f), 255);
    // Converting NaN to an integer is undefined in C++, so ToByte has to settle it before the
    // cast.
    EXPECT_EQ(Color::ToByte(std::nanf("")), 0);
    EXPECT_EQ(Color::Lerp(Colors::black, Colors::white, 2.0f), Colors::white);
    EXPECT_EQ(Color::Lerp(Colors::black, Colors::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Colour channels run on to 0 + 2 * (1 - 0) = 2, while alpha stays 1 because both ends have
    // alpha 1.
    EXPECT_EQ(Color::LerpUnclamped(Colors::black, Colors::white, 2.0f), Color(2, 2, 2, 1));
    EXPECT_EQ(Colors::white * Colors::red, Colors::red);
}
