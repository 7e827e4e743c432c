// How the sea is drawn: plain, or with a mirror picture of what stands above it.
#pragma once

enum class WaterMode { Simple = 0, Reflective = 1 };
