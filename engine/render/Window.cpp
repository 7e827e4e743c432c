// The SDL2 window and its events.
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Opens an SDL window with its OpenGL context and turns SDL events into state on Input. Open
// starts video, then makes the window and the context in that order, undoing the earlier steps
// when a later one fails. PumpEvents drains the event queue, sending keys, buttons, triggers and
// fingers through the small translating functions above it. The drawable size is kept in the
// window and copied to Screen; it is refreshed on a size change, and finger positions are scaled
// by it.
std::string KeyNameOf(SDL_Keycode k) {
    std::string n = SDL_GetKeyName(k);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return n;
}

// Game controllers give the named actions of the controller mapping.
const char* ActionOf(Uint8 button) {
    // Buttons outside this table, such as left and right on the pad, give null, and the caller
    // then sets no game action.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Gear Down";
        case SDL_CONTROLLER_BUTTON_B: return "Gear Up";
        case SDL_CONTROLLER_BUTTON_X: return "Flaps Down";
        case SDL_CONTROLLER_BUTTON_Y: return "Flaps Up";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Rudder Left";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Rudder Right";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Throttle Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Throttle Down";
        case SDL_CONTROLLER_BUTTON_BACK: return "Spoilers Down";
        case SDL_CONTROLLER_BUTTON_START: return "Radar";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "Wings";
        default: return nullptr;
    }
}

// The same buttons also move through pages: the UI reads these actions beside the game's.
const char* UiActionOf(Uint8 button) {
    // Some buttons are in both tables: one press of A sets "Gear Down" and "UI Submit" together.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "UI Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "UI Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "UI Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "UI Right";
        case SDL_CONTROLLER_BUTTON_A: return "UI Submit";
        case SDL_CONTROLLER_BUTTON_B: return "UI Cancel";
        default: return nullptr;
    }
}

// A trigger reads 0..32767; its axis rests at -1 and reads 1 fully pulled.
float TriggerAxis(Sint16 v) { return std::clamp(v / 32767.0f, 0.0f, 1.0f) * 2 - 1; }

// A finger event as a touch of the facade: positions in window pixels from the bottom left.
void FingerToTouch(const SDL_TouchFingerEvent& f, int width, int height) {
    // Edits a copy of the current touches, without the entries under the mouse's finger id, and
    // puts the whole list back at the end.
    std::vector<Touch> touches;
    for (const Touch& t : Input::touches())
        if (t.fingerId != Touch::kMouseFinger) touches.push_back(t);
    // Keeping the low 30 bits makes SDL's 64-bit id a non-negative int.
    const int id = static_cast<int>(f.fingerId & 0x3fffffff);
    // SDL gives finger positions as 0..1 from the top left, so y is flipped: 0.25 in a window 800
    // pixels high becomes 600.
    const Vec2 p(f.x * width, (1 - f.y) * height);
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    if (f.type == SDL_FINGERDOWN || it == touches.end()) {
        // Only a down event starts a touch; a move or lift of an unlisted finger is ignored.
        if (f.type != SDL_FINGERDOWN) return;
        Touch t;
        t.fingerId = id;
        t.position = p;
        // A pressure of 0 counts as full at the start, and later leaves the last value in place.
        t.pressure = f.pressure > 0 ? std::min(f.pressure, 1.0f) : 1.0f;
        touches.push_back(t);
    } else {
        // Movement adds up over several events, so steps of 5 and 3 pixels read as 8. The
        // difference must be taken before the position is overwritten.
        it->deltaPosition += p - it->position;
        it->position = p;
        if (f.pressure > 0) it->pressure = std::min(f.pressure, 1.0f);
        // A lift overrides the other phases, but a move does not replace Began, so the start of
        // the touch is still seen.
        if (f.type == SDL_FINGERUP) it->phase = TouchPhase::Ended;
        else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    }
    Input::SetTouches(std::move(touches));
}
}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    // SDL counts subsystem starts, so this one is matched by a quit on the later failure paths and
    // in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    // Touches arrive as finger events; the mouse events SDL would make of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The attributes must be set before the window is created, because SDL picks its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Multisampling as the quality settings ask; a display that cannot gets a plain window.
    const int samples = QualitySettings::antiAliasing > 1 ? std::min(QualitySettings::antiAliasing, 8) : 0;
    // Settings of 0 or 1 ask for no multisampling and higher ones stop at 8 samples, so 16 asks
    // for 8.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w && samples) {
        Log::Warning(std::string("no multisampled window (") + SDL_GetError() + "); drawing without");
        // SDL keeps attributes between calls, so they must be cleared or the second attempt would
        // ask for the same format again.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    }
    if (!w) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        Log::Error(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    // Ties swaps to the display's refresh. It acts on the current context, which creating the
    // context has just set.
    SDL_GL_SetSwapInterval(1);
    // SDL sends button and axis events only for opened controllers.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
    // The constructor is private, which rules out make_unique. Once the two pointers are stored,
    // the destructor is what releases them.
    std::unique_ptr<Window> win(new Window());
    win->window_ = w;
    win->context_ = ctx;
    SDL_GL_GetDrawableSize(w, &win->width_, &win->height_);
    Screen::width = win->width_;
    Screen::height = win->height_;
    return win;
}

Window::~Window() {
    // The context goes before its window, and both go before the video subsystem they depend on.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    // A full quit happens only when no subsystem is left running, so one started elsewhere is not
    // shut down with the window.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool Window::PumpEvents() {
    SDL_Event e;
    // A quit event does not end the loop; the events queued behind it still reach Input.
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are skipped, so holding it counts as one press.
                if (!e.key.repeat) Input::SetKey(KeyNameOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL made from a touch are dropped here too, since the finger
                // events already carry it.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // Screen points count from the bottom left.
                Input::SetMousePosition({static_cast<float>(e.motion.x), static_cast<float>(height_ - e.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // SDL counts mouse buttons from 1 and Input is given them from 0, so the left
                // button, 1, arrives as 0.
                Input::SetMouseButton(e.button.button - 1, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL: Input::AddMouseScroll(static_cast<float>(e.wheel.y)); break;
            case SDL_TEXTINPUT: Input::AddInputString(e.text.text); break;
            // In this event `which` is a device index, as the open call needs, not an instance id.
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const char* a = ActionOf(e.cbutton.button)) Input::SetButton(a, e.type == SDL_CONTROLLERBUTTONDOWN);
                if (const char* u = UiActionOf(e.cbutton.button)) Input::SetButton(u, e.type == SDL_CONTROLLERBUTTONDOWN);
                Input::SetJoystickButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: FingerToTouch(e.tfinger, width_, height_); break;
            case SDL_CONTROLLERAXISMOTION: {
                // The raw value runs from -32768 to 32767. SDL's stick y grows downwards, so the
                // vertical axes are negated to make up positive.
                float v = e.caxis.value / 32767.0f;
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::SetAxis("Horizontal", v);
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Input::SetAxis("Vertical", -v);
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX) Input::SetAxis("Right Horizontal", v);
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) Input::SetAxis("Right Vertical", -v);
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) Input::SetAxis("Left Trigger", TriggerAxis(e.caxis.value));
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) Input::SetAxis("Right Trigger", TriggerAxis(e.caxis.value));
                break;
            }
            case SDL_WINDOWEVENT:
                // This event comes for size changes made by the program as well as by the player.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
                    Screen::width = width_;
                    Screen::height = height_;
                }
                break;
            default: break;
        }
    }
    // No accelerometer here: the stick or the arrow keys tip the device.
    Input::TiltFromAxes();
    return open;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

}  // namespace engine
