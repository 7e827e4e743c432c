// The eleven keyboard bindings, kept as int preferences under their own names, and the named
// actions they work ("Throttle Up", "Gear Down", ...).
#pragma once

#include <array>
#include <string_view>

class InputKeys {
public:
    InputKeys() = delete;

    struct Binding {
        const char* pref;     // preference key, also the property's name
        int defaultCode;
        const char* actions;  // the named actions the key works, '|' between them
    };
    // In load order.
    static const std::array<Binding, 11>& Bindings();

    // Reads the table from the preferences; a binding is written only when the store lacks it
    // or holds another value (a fresh install stores the defaults). Binds the keys to the actions.
    static void Load();
    // Loads on first use.
    static void EnsureLoaded();

    static int Get(std::string_view pref);
    // Stores a new code at once when it differs, and rebinds its actions.
    static void Set(std::string_view pref, int code);

    static int KeyThrottleUp() { return Get("KeyThrottleUp"); }
    static int KeyThrottleDown() { return Get("KeyThrottleDown"); }
    static int KeyFlapsUp() { return Get("KeyFlapsUp"); }
    static int KeyFlapsDown() { return Get("KeyFlapsDown"); }
    static int KeyGear() { return Get("KeyGear"); }
    static int KeyBrake() { return Get("KeyBrake"); }
    static int KeyRadar() { return Get("KeyRadar"); }
    static int KeyWings() { return Get("KeyWings"); }
    static int KeyVertical() { return Get("KeyVertical"); }
    static int KeyRudderLeft() { return Get("KeyRudderLeft"); }
    static int KeyRudderRight() { return Get("KeyRudderRight"); }

    // Forgets the loaded table (tests switch preference stores).
    static void Unload();
};
