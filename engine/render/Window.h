// A window with an OpenGL context, and its events turned into the input facade's state.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Window {
public:
    // Opens a window (SDL2 + OpenGL 3.3 core); null, with the reason logged, when it cannot.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();

    // Reads pending events into Input; false once the player closes the window.
    bool PumpEvents();
    void SwapBuffers();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Window() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
