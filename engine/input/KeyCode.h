// Numeric key codes: letters and digits take the code of their lower-case character, the rest
// follow one fixed table (arrows 273..276, modifiers 303..310, mouse 323.., controller 330..).
// Each code has a display name ("S", "LeftAlt", "Mouse0") and, for keys, the facade's key name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace KeyCode {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int F1 = 282;  // .. F12 = 293
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightControl = 305;
constexpr int LeftControl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;
constexpr int RightCommand = 309;  // the right Super key
constexpr int LeftCommand = 310;   // the left Super key
constexpr int Mouse0 = 323;        // .. Mouse6 = 329
constexpr int JoystickButton0 = 330;  // .. JoystickButton19 = 349

// The display name of a code ("None" for 0, the number itself for a code outside the table).
std::string Name(int code);
// The facade's key name of a keyboard code ("s", "left alt", "up"), empty for mouse, controller
// and unknown codes.
std::string_view KeyName(int code);
// The code of a facade key name, 0 when it has none.
int FromKeyName(std::string_view name);
// Every code of the table, ascending.
const std::vector<int>& All();
bool IsMouse(int code);
bool IsJoystick(int code);
}  // namespace KeyCode

}  // namespace engine
