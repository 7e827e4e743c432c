// The message bar on a real label: the text wrapped once into the label's width, typed out
// without ever showing half of a markup tag, and the time bar's width on its sprite.
#include <gtest/gtest.h>

#include <string>

#include "cockpit/GUIMessage.h"
#include "core/Master.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

// Counts are in shown characters, not bytes or tags: a, b, c, d, the space and é make 6, although
// é takes more than one byte in UTF-8. A prefix runs up to the next shown character, so tags
// standing right after the last typed one come along complete. After 2 characters the colour tag
// is therefore already in; after 0 nothing is, because the text starts with a letter.
TEST(MessageTyping, PrefixCutsBeforeTheNextCharacterWithItsTagsWhole) {
    const std::string text = "ab[ff0000]cd[-] [b]é[/b]";
    EXPECT_EQ(GUIMessage::ShownLength(text), 6u);
    EXPECT_EQ(GUIMessage::TypedPrefix(text, 2), "ab[ff0000]");
    EXPECT_EQ(GUIMessage::TypedPrefix(text, 3), "ab[ff0000]c");
    EXPECT_EQ(GUIMessage::TypedPrefix(text, 5), "ab[ff0000]cd[-] [b]");
    EXPECT_EQ(GUIMessage::TypedPrefix(text, 0), "");
    EXPECT_EQ(GUIMessage::TypedPrefix(text, 6), text);
    EXPECT_EQ(GUIMessage::TypedPrefix("[[x", 1), "[[") << "an escaped bracket is one character";
}

struct MessageWrapTest : ::testing::Test {
    // A fixture member, so each test has its own runtime, built before SetUp and destroyed after
    // TearDown.
    Runtime rt;
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
    }
    // Undoes SetUp in reverse: Master is reset while the in-memory store is still in use, and only
    // then is the store dropped.
    void TearDown() override {
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
};

TEST_F(MessageWrapTest, LongMarkedUpTextWrapsIntoTheLabelAndTypesWithoutBrokenTags) {
    SceneObject& root = rt.CreateObject("UI");
    root.AddComponent<UiRoot>();
    SceneObject& barObject = root.CreateChild("GUIMessage");
    auto& label = barObject.CreateChild("Label").AddComponent<Label>();
    // The width must be known before DisplayMessage, because the wrapped text is checked right
    // after that call, with no frame run in between.
    label.size = Vec2(300, 200);
    auto& time = barObject.CreateChild("Bar").AddComponent<Sprite>();
    auto& bar = barObject.AddComponent<GUIMessage>();
    bar.LabelWidget.Reset(&label);
    bar.Bar.Reset(&time.sceneObject());
    rt.System<UiSystem>().Layout(1280, 720);

    const std::string text =
        "Turn [ffcc00]left heading 270[-] and descend to [b]3,000 feet[/b], then call the tower on 118.7 "
        "when you have the [i]runway[/i] in sight.";
    bar.DisplayMessage(text, 6);
    EXPECT_NE(bar.messageText.find('\n'), std::string::npos) << "wrapped at the label's width";
    // Wrapping swaps a space for a line break one for one, so turning the breaks back into spaces
    // must give the input exactly. This works because the input has no line breaks of its own.
    std::string unwrapped = bar.messageText;
    for (char& c : unwrapped)
        if (c == '\n') c = ' ';
    EXPECT_EQ(unwrapped, text) << "only the spaces where lines break change";
    // 200 frames of 0.02 s are 4 s, enough for the whole text to be typed, as the comparison after
    // the loop requires.
    for (int frame = 0; frame < 200; ++frame) {
        rt.Frame(0.02f);
        const std::string& shown = label.text();
        // What is shown is a prefix of the text, so only its last tag can be cut, and looking at
        // the last opening bracket is enough.
        const size_t open = shown.rfind('[');
        EXPECT_TRUE(open == std::string::npos || shown.find(']', open) != std::string::npos)
            << "half a tag at frame " << frame << ": " << shown;
    }
    EXPECT_EQ(label.text(), bar.messageText);
    EXPECT_LT(time.size.x, GUIMessage::kFullBarWidth) << "the time bar shrinks on its sprite";
}

}  // namespace
