// The state of the landing gear, of folding wings and of the training ship's sails.
#pragma once

enum class eGearState { UP = 0, TODOWN = 1, DOWN = 2, TOUP = 3 };
