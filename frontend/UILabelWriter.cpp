// Typing a label's text.
#include "frontend/UILabelWriter.h"

#include <algorithm>

#include "engine/Localization.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace {
// Reveals a label's text over time. setText stores the text, its duration and the start time;
// Update turns the elapsed time into a fraction, and Typed cuts the text to match. UTF-8
// continuation bytes are not counted as characters, so a cut never falls inside one.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the n-th character.
size_t ByteOf(const std::string& s, size_t n) {
    // Asking for more characters than there are returns the full byte size.
    size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && Continuation(s[i])) ++i;
        --n;
    }
    return i;
}
}  // namespace

size_t UILabelWriter::Length(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !Continuation(c); }));
}

std::string UILabelWriter::Typed(const std::string& full, float p) {
    if (p >= 1) return full;
    // The count rounds down: half of "Hello" is 2.5, so 2 characters show.
    const size_t n = ByteOf(full, static_cast<size_t>(std::max(0.0f, p) * Length(full)));
    std::string shown = full.substr(0, n);
    // An open tag is shown whole: up to its closing bracket.
    if (std::count(shown.begin(), shown.end(), '[') > std::count(shown.begin(), shown.end(), ']')) {
        // For "ab[b]cd" cut after 4 characters, "ab[b" is extended to "ab[b]". Without a closing
        // bracket nothing shows until p reaches 1.
        const size_t close = full.find(']', n);
        shown = close == std::string::npos ? std::string() : full.substr(0, close + 1);
    }
    return shown;
}

void UILabelWriter::Awake() { label.Reset(sceneObject().GetComponent<engine::Label>()); }

void UILabelWriter::Start() {
    engine::Label* l = label.get();
    if (!wrapPrevent || !l) return;
    text = l->WrapText(text);
    alreadyWrapped = true;
}

void UILabelWriter::OnEnable() {
    if (!LocalizationKey.empty()) setText(engine::Localization::Get(LocalizationKey), true);
}

void UILabelWriter::setText(const std::string& value, bool animate) {
    // Looks the label up here too, so the call works before Awake has run.
    if (!label) label.Reset(sceneObject().GetComponent<engine::Label>());
    text = value;
    // 80 characters at 40 per second take 2 seconds; a rate of zero or less counts as 1.
    timeToAnimate = static_cast<float>(Length(text)) / static_cast<float>(std::max(1, charPerSecond));
    if (!animate || text.empty()) {
        if (engine::Label* l = label.get()) l->SetText(text);
        return;
    }
    animation = true;
    alreadyWrapped = false;
    timeStart = engine::Time::realtimeSinceStartup();
    if (engine::Label* l = label.get()) l->SetText("");
}

void UILabelWriter::Update() {
    if (!animation) return;
    const float p = timeToAnimate > 0
                        ? engine::Clamp01(static_cast<float>(engine::Time::realtimeSinceStartup() - timeStart) / timeToAnimate)
                        : 1.0f;
    // Typing stops here, but the line below still runs and sets the full text.
    if (p >= 1) animation = false;
    if (engine::Label* l = label.get()) l->SetText(Typed(text, p));
}
