// The one link opener: which addresses it hands on, and that it hands them as the single
// argument of xdg-open with no shell in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/LinkOpener.h"

namespace {

// Runs the link opener with a launcher that records the argument list instead of starting a
// program. A test passes an address to Open and reads the verdict from the return value and the
// launch from runs, so a refusal shows both as false and as an empty record. The launcher is
// static and is set again for each test of the fixture.
class LinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            runs.push_back(argv);
            return true;
        });
    }
    // The recording launcher holds this fixture's address, so it must be removed before the
    // fixture is destroyed.
    void TearDown() override { LinkOpener::SetLauncher(nullptr); }
    std::vector<std::vector<std::string>> runs;
};

TEST_F(LinkOpenerTest, OnlyWellFormedHttpsAddressesAreHandedOn) {
    struct Case {
        // A std::string keeps its full length when the address has a NUL inside. The case of
        // length 21 is the 20 characters of the first address plus that NUL; as a plain literal it
        // would end there and be allowed.
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/", true},
        {"https://example.org/a?b=1&c=%20d#top", true},
        {"https://example.org/it's;ok", true},  // harmless without a shell
        {"HTTPS://example.org/", false},
        {"http://example.org/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"-x", false},
        {"--help", false},
        {"https://example.org/\nhttps://evil.example", false},
        {"https://example.org/\r", false},
        {std::string("https://example.org/\0x", 21), false},
        {"https://exa mple.org/", false},
        {"https://example.org/\"quoted\"", false},
        {"https://example.org/\xc3\xa8", false},  // not encoded
        {"https://", false},
        {"https:///path", false},
        {"", false},
        {"https://example.org/" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        runs.clear();
        EXPECT_EQ(LinkOpener::Open(c.url), c.opens);
        // Both entry points must give the same verdict.
        EXPECT_EQ(LinkOpener::IsAllowed(c.url), c.opens);
        EXPECT_EQ(runs.size(), c.opens ? 1u : 0u);
    }
}

TEST_F(LinkOpenerTest, TheAddressIsTheOnlyArgumentOfTheOpener) {
    ASSERT_TRUE(LinkOpener::Open("https://example.org/a;b&c$(d)"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (std::vector<std::string>{"xdg-open", "https://example.org/a;b&c$(d)"}));
}

TEST(LinkEncoding, BytesThatMayNotStandInAnAddressArePercentEncoded) {
    EXPECT_EQ(LinkOpener::Encode("https://example.org/a b\"c" "\xc3\xa8"), "https://example.org/a%20b%22c%C3%A8");
    // An existing %20 stays as it is; encoding its percent sign again would change the address.
    EXPECT_EQ(LinkOpener::Encode("https://example.org/a%20b?x=1&y=2"), "https://example.org/a%20b?x=1&y=2");
    EXPECT_FALSE(LinkOpener::IsAllowed(LinkOpener::Encode("https://example.org/\nx"))) << "a newline stays refused";
}

TEST_F(LinkOpenerTest, AFailingLauncherIsReported) {
    // The address is well formed, so false can only come from the launcher.
    LinkOpener::SetLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(LinkOpener::Open("https://example.org/"));
}

}  // namespace
