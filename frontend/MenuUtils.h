// Small front-end helpers: the platform's activity indicator.
#pragma once

class MenuUtils {
public:
    static inline bool ActivityIndicatorRunning = false;
    static void StartActivityIndicator() { ActivityIndicatorRunning = true; }
    static void StopActivityIndicator() { ActivityIndicatorRunning = false; }
};
