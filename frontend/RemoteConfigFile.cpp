// Reading, checking and applying the remote configuration file.
#include "frontend/RemoteConfigFile.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "frontend/LinkOpener.h"

namespace {

// Turns the text of a configuration file into checked changes of the settings store. Parse splits
// it into lines, sets aside keys outside a fixed list and gives up at the first bad value; Apply
// then stores the changes together with the caller's extra ones in a single call. Address and
// ReadLocal serve the step before, building the file's address and reading a local file within the
// size limit that Parse also enforces. LinkOpener judges the links and the https addresses.
constexpr std::array<std::string_view, 10> kLanguageCodes = {"EN", "IT", "FR", "DE", "ES",
                                                             "PT", "RU", "ZH", "JP", "KR"};
// The privacy texts, each followed by a language code.
constexpr std::array<std::string_view, 4> kPrivacyTexts = {"PRIVACY_TITLE_", "PRIVACY_TEXT_", "PRIVACY_LINK_LABEL_",
                                                           "PRIVACY_ACCEPT_LABEL_"};
constexpr size_t kMaxText = 4000;

// The result is a view into the caller's text and must not outlive it; Parse copies key and value
// into strings.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool HasControl(std::string_view s) {
    // The bytes are taken as unsigned so that UTF-8 letters, whose bytes start at 0x80, pass. As
    // signed chars they would be negative and count as below 0x20.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// "1.2.10" passes; "1..2", ".5" and "1." do not.
bool VersionText(std::string_view s) {
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s.front())) ||
        !std::isdigit(static_cast<unsigned char>(s.back())))
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Reading s[i - 1] needs i > 0 at a dot, which the check for a leading digit above
        // ensures.
        if (c == '.' && s[i - 1] == '.') return false;
        if (c != '.' && !std::isdigit(c)) return false;
    }
    return s.size() <= 32;
}

// An empty text passes the loop, but ValueProblem has already dealt with empty values by then.
bool Word(std::string_view s) {
    if (s.size() > 16) return false;
    for (unsigned char c : s)
        if (!std::isalpha(c)) return false;
    return true;
}

bool PrivacyText(std::string_view key) {
    for (std::string_view prefix : kPrivacyTexts)
        if (key.starts_with(prefix)) {
            const std::string_view code = key.substr(prefix.size());
            // The code must match exactly: "PRIVACY_TITLE_IT" is taken, "PRIVACY_TITLE_it" is not.
            // The list has to keep step with PrivacyPanelScript::LanguageCode, or the texts of a
            // language added there would be ignored here.
            for (std::string_view c : kLanguageCodes)
                if (code == c) return true;
        }
    return false;
}

}  // namespace

// The configuration address and the fetch stamps are not on the list either, so a file can neither
// redirect later fetches nor change when they are due.
bool RemoteConfigFile::KeyAllowed(std::string_view key) {
    // "PRIVACY_VER" is the player's own acceptance: never the file's to set.
    return key == "REQUIRED_VERSION" || key == "REQUIRED_VERSION_MANDATORY" || key == "PRIVACY_SHOW" ||
           key == "PRIVACY_REMOTE_VER" || key == "PRIVACY_LINK" || key == "Remote_Banner" || PrivacyText(key);
}

std::string RemoteConfigFile::ValueProblem(std::string_view key, std::string_view value) {
    if (HasControl(value)) return "a control character";
    // An empty value passes for every key; Parse then stores it or deletes the setting, as its
    // caller chose.
    if (value.empty()) return {};
    if (key == "REQUIRED_VERSION") return VersionText(value) ? "" : "not digits and dots";
    if (key == "REQUIRED_VERSION_MANDATORY" || key == "PRIVACY_SHOW") return Word(value) ? "" : "not a word";
    if (key == "PRIVACY_REMOTE_VER") return value.size() <= 32 ? "" : "longer than 32 characters";
    if (key == "PRIVACY_LINK") {
        const std::string why = LinkOpener::Refusal(std::string(value));
        return why.empty() ? "" : "a link the game will not open: " + why;
    }
    if (key == "Remote_Banner") {
        // The split is at the first semicolon, so a further one stays in the image link: "a;b;c"
        // gives "a" and "b;c".
        const size_t semi = value.find(';');
        if (semi == std::string_view::npos) return "not a target link and an image link separated by ';'";
        for (std::string_view link : {value.substr(0, semi), value.substr(semi + 1)})
            if (const std::string why = LinkOpener::Refusal(std::string(link)); !why.empty())
                return "a banner link the game will not use: " + why;
        return {};
    }
    // Among the allowed keys, the privacy texts are the ones that get this far. The limit counts
    // bytes, so "é" in UTF-8 uses two of the 4000.
    return value.size() <= kMaxText ? "" : "longer than " + std::to_string(kMaxText) + " characters";
}

RemoteConfigFile::Parsed RemoteConfigFile::Parse(std::string_view text, EmptyValue empty) {
    Parsed out;
    if (text.size() > kMaxBytes) {
        out.error = "the file is larger than " + std::to_string(kMaxBytes) + " bytes";
        return out;
    }
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // On a last line without a line feed, end is npos: substr takes the rest, and the next
        // statement empties the text, which ends the loop.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before lines are skipped, so the number in an error matches the file, starting
        // at 1.
        ++lineNumber;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, eq));
        // " REQUIRED_VERSION = 1.2" with a carriage return at its end gives the key
        // "REQUIRED_VERSION" and the value "1.2".
        const std::string_view value = Trim(line.substr(eq + 1));
        if (!KeyAllowed(key)) {
            // Apply logs these keys, so one with control characters is replaced to keep it from
            // garbling the log.
            out.ignoredKeys.emplace_back(HasControl(key) ? std::string("(unreadable)") : std::string(key));
            continue;
        }
        if (const std::string why = ValueProblem(key, value); !why.empty()) {
            out.error = "line " + std::to_string(lineNumber) + " (" + std::string(key) + "): " + why;
            // Drops the good lines read before the bad one, so a refused result carries no
            // changes.
            out.changes.clear();
            return out;
        }
        engine::PrefChange change{std::string(key), std::string(value)};
        // A change without a value deletes the setting; one with an empty string keeps the key in
        // the store.
        if (value.empty() && empty == EmptyValue::Delete) change.value.reset();
        out.changes.push_back(std::move(change));
    }
    return out;
}

bool RemoteConfigFile::Apply(std::string_view text, EmptyValue empty, const std::vector<engine::PrefChange>& extra) {
    Parsed parsed = Parse(text, empty);
    for (const std::string& key : parsed.ignoredKeys)
        engine::Log::Warning("RC: the key '" + key + "' is not taken from the remote configuration");
    if (!parsed.ok()) {
        engine::Log::Warning("RC: configuration refused, nothing applied: " + parsed.error);
        return false;
    }
    // The caller's stamp joins the same transaction, so new settings and their fetch time are
    // stored together or not at all.
    parsed.changes.insert(parsed.changes.end(), extra.begin(), extra.end());
    if (!engine::Prefs::ApplyStrings(parsed.changes)) {
        engine::Log::Error("RC: the configuration could not be stored; the previous settings stay");
        return false;
    }
    for (const engine::PrefChange& c : parsed.changes)
        engine::Log::Info("RC line " + c.key + "=" + (c.value ? *c.value : "(deleted)"));
    return true;
}

std::string RemoteConfigFile::Address(const std::string& prefix, const std::string& market, bool allowLoopbackHttp) {
    std::string base = prefix;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // A prefix of nothing but slashes also ends here. Otherwise "/data/" and "google" give
    // "/data/cfg_google.txt".
    if (base.empty()) return {};
    const std::string address = base + "/cfg_" + market + ".txt";
    const bool https = LinkOpener::IsAllowed(address);
    // The colon at the end demands a port and keeps out a longer host name that merely begins the
    // same way.
    const bool loopback = allowLoopbackHttp && address.rfind("http://127.0.0.1:", 0) == 0 && !HasControl(address);
    // The whole address is searched, not the prefix: a prefix ending in "/.." contains "/../" only
    // once the file name has been added.
    const bool local = IsLocalFile(address) && !HasControl(address) && address.find("/../") == std::string::npos;
    if (https || loopback || local) return address;
    engine::Log::Warning("RC: the configuration address must be https or a local folder; nothing fetched");
    return {};
}

std::optional<std::string> RemoteConfigFile::ReadLocal(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("RC: cannot read " + path);
        return std::nullopt;
    }
    std::string text;
    // One byte more than the limit is enough to tell the cases apart: a file of 65536 bytes is
    // accepted, while a larger one fills all 65537 and is refused without being read further.
    text.resize(kMaxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early; gcount gives the bytes that really came,
    // and the rest is cut off.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        engine::Log::Warning("RC: " + path + " is larger than " + std::to_string(kMaxBytes) + " bytes");
        return std::nullopt;
    }
    return text;
}
