// Small front-end helpers: the platform's activity indicator and quitting the game.
#pragma once

class MenuUtils {
public:
    static inline bool ActivityIndicatorRunning = false;
    static void StartActivityIndicator() { ActivityIndicatorRunning = true; }
    static void StopActivityIndicator() { ActivityIndicatorRunning = false; }
    // The window's loop ends once a page asks to quit.
    static inline bool QuitRequested = false;
    static void Quit() { QuitRequested = true; }
};
