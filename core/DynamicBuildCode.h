// The build, version and native build codes read once from the "buildcode" text resource
// ("build;version;native"), and version texts turned into comparable numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class DynamicBuildCode {
public:
    DynamicBuildCode() = delete;

    // None when the resource is missing or has fewer than three fields.
    static std::optional<std::string> BuildCode();
    static std::optional<std::string> VersionCode();
    static std::optional<std::string> NativeBuildCode();

    // "1.2.3" gives 102030: the parts weigh 100000, 1000 and 10, later parts nothing. Empty text
    // gives 0; a part that is not a whole number is logged and gives 0.
    static int VersionToNumber(std::string_view version);

    // Forgets the loaded codes (tests supply another resource).
    static void ResetForTests();
};
