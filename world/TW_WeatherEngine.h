// The weather sources the player can choose on the settings page. The choice itself is kept
// as text ("settings", "random", "real") in the application state.
#pragma once

enum class TW_WeatherEngine { Settings = 0, Random = 1, Real = 2 };
