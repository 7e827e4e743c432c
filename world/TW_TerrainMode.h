// Which terrain the world manager streams around the vehicle.
#pragma once

enum class TW_TerrainMode { None = 0, Standard = 1, Polar = 2, HD = 3, Static = 4 };
