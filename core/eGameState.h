// The game state: what the level is doing, read by everything that runs only in flight.
#pragma once

enum class eGameState { MENU = 0, PLAYING = 1, WIN = 2, GAMEOVER = 3, INTRO = 4 };

// "MENU", "PLAYING", ... for logs and the command line.
inline const char* GameStateName(eGameState s) {
    switch (s) {
        case eGameState::MENU: return "MENU";
        case eGameState::PLAYING: return "PLAYING";
        case eGameState::WIN: return "WIN";
        case eGameState::GAMEOVER: return "GAMEOVER";
        case eGameState::INTRO: return "INTRO";
    }
    return "UNKNOWN";
}
