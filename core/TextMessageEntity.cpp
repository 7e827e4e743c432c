// Mission messages from localisation keys: text, reading time, face and highlight.
#include "core/TextMessageEntity.h"

#include <array>

#include "engine/Localization.h"

namespace {

// Characters, not bytes: accented texts of the other languages read no longer than English.
size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so only first bytes
    // are counted. The two bytes C3 A9 of an accented e count as one: C3 masks to C0, A9 to 80.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

const std::string& TextMessageEntity::getSpriteNameFromExpression(Expression e) {
    // Indexed by the number of the expression, so the order has to match the enumeration, and
    // "empty" has to stay last because it is also the fallback.
    static const std::array<std::string, 7> kSprites = {"co_normal1", "co_normal2", "co_warn1", "co_warn2",
                                                        "co_relax",   "co_nervous", "empty"};
    // A negative value turns into a huge unsigned one, so the single upper bound check catches
    // both ends.
    size_t i = static_cast<size_t>(e);
    return i < kSprites.size() ? kSprites[i] : kSprites.back();
}

// The other overloads all end in this one, which fills a new message.
std::shared_ptr<TextMessageEntity> TextMessageEntity::CreateLocalized(
    const std::string& _text, Expression _expression, MessageUrgency _urgency, float _delay, float _duration,
    bool _hideAtEnd, const std::string& _targetEvidenceControl, const std::string& _evidenceVerb) {
    auto m = std::make_shared<TextMessageEntity>();
    if (!_text.empty()) {
        m->text = engine::Localization::Get(_text);
        // The division is in whole numbers: 19 characters give 3 s, 45 give 2 + 3 = 5 s.
        m->duration = static_cast<float>(CharacterCount(m->text) / 20 + 3);
    }
    // Any duration other than the marker replaces the computed one, even 0. With the marker and an
    // empty key neither assignment runs, and the field's default stays.
    if (_duration != kComputedDuration) m->duration = _duration;
    m->delay = _delay;
    m->urgency = _urgency;
    m->expression = getSpriteNameFromExpression(_expression);
    m->hideAtEnd = _hideAtEnd;
    m->evidenceVerb = _evidenceVerb;
    m->evidenceTargetName = _targetEvidenceControl;
    return m;
}

std::shared_ptr<TextMessageEntity> TextMessageEntity::CreateLocalized(const std::string& _text, float _delay,
                                                                      float _duration) {
    // The empty strings mean that no control is highlighted.
    return CreateLocalized(_text, _delay, _duration, "", "");
}

std::shared_ptr<TextMessageEntity> TextMessageEntity::CreateLocalized(const std::string& _text, float _delay,
                                                                      float _duration,
                                                                      const std::string& _targetEvidenceControl,
                                                                      const std::string& _evidenceVerb) {
    // Messages made this way have hideAtEnd false, unlike a default-constructed message, where it
    // is true.
    return CreateLocalized(_text, Expression::Normal1, MessageUrgency::Normal, _delay, _duration, false,
                           _targetEvidenceControl, _evidenceVerb);
}

std::shared_ptr<TextMessageEntity> TextMessageEntity::CreateLocalized(const std::string& _text,
                                                                      const std::string& _targetEvidenceControl,
                                                                      const std::string& _evidenceVerb) {
    // No delay and a fixed 6 s, so the length of the text plays no part here.
    return CreateLocalized(_text, 0, 6, _targetEvidenceControl, _evidenceVerb);
}
