// The remote configuration file: lines "KEY=value" read into changes of the preferences store.
// Only the keys the game reads from it are taken, each value checked; a file with a bad value
// is refused whole, so a store never holds half of a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PreferencesStore.h"

class RemoteConfigFile {
public:
    // What an empty value means: the privacy scene's fetcher stores it, the later one deletes.
    enum class EmptyValue { Store, Delete };

    struct Parsed {
        std::string error;  // empty when the file may be applied
        std::vector<engine::PrefChange> changes;
        std::vector<std::string> ignoredKeys;  // keys the game does not take from the file
        bool ok() const { return error.empty(); }
    };

    static constexpr size_t kMaxBytes = 64 * 1024;

    // Lines end with a line feed; a carriage return and blanks around key and value are
    // dropped; lines without '=' (blank ones too) are skipped; the value is everything after
    // the first '='.
    static Parsed Parse(std::string_view text, EmptyValue empty);
    // Whether the file may set this key.
    static bool KeyAllowed(std::string_view key);
    // Why a value cannot be taken for an allowed key; empty when it can.
    static std::string ValueProblem(std::string_view key, std::string_view value);
    // Parses and applies in one transaction of the store, `extra` (a timestamp) with it;
    // false (logged, nothing changed) when the file is refused or the store fails.
    static bool Apply(std::string_view text, EmptyValue empty, const std::vector<engine::PrefChange>& extra = {});

    // The file's address for an address prefix and a market: "{prefix}/cfg_{market}.txt".
    // The prefix is an https address or an absolute folder of this machine; plain http only to
    // this machine and only when the caller allows it (tests). Empty (logged) otherwise.
    static std::string Address(const std::string& prefix, const std::string& market, bool allowLoopbackHttp);
    static bool IsLocalFile(const std::string& address) { return !address.empty() && address.front() == '/'; }
    // Reads a local file of at most kMaxBytes; none (logged) when it cannot.
    static std::optional<std::string> ReadLocal(const std::string& path);
};
