// Facts about the device the game runs on (model, processors, screen, language, platform kind),
// probed once from the machine, or supplied by a test.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct DeviceFacts {
    std::string model;             // device model name as the platform reports it
    int processorCount = 1;
    // Without a display the headless screen size stands in.
    int screenWidth = 1280;        // pixels
    int screenHeight = 720;
    float dpi = 0;                 // dots per inch; 0 when the screen does not report it
    // The part of the screen not covered by notches or rounded corners, in pixels.
    float safeX = 0, safeY = 0, safeWidth = 1280, safeHeight = 720;
    bool supportsShadows = true;
    bool isMobile = false;         // phone or tablet
    // English name of the system language ("Italian"); empty when the system names none.
    std::string systemLanguage;
};

class DeviceInfo {
public:
    // The facts in use: a fake when one is installed, else the machine's (probed on first use).
    static const DeviceFacts& Get();
    // Tests install fixed facts; UseMachine goes back to the probed ones.
    static void UseFake(DeviceFacts facts);
    static void UseMachine();

    // Probes this machine: processors from the hardware, the screen from the display when one
    // is reachable (defaults otherwise), the language from the environment.
    static DeviceFacts ProbeMachine();

    // The English name of the language of a locale text such as "it_IT.UTF-8", "de", "pt-BR"
    // or a LANGUAGE list "fr:en"; empty for "C", "POSIX", an empty text or an unknown code.
    static std::string LanguageFromLocale(std::string_view locale);
    // The system language: LANGUAGE when it names one, else the first of LC_ALL, LC_MESSAGES,
    // LANG that is set ("C" there means none). getenv is replaceable for tests.
    static std::string LanguageFromEnvironment(
        const std::function<const char*(const char*)>& getenv = nullptr);
};

}  // namespace engine
