/*
 * Opens an SDL window for a Painter, passes the user's input there to InputDriver and shows the
 * painter's pixels. Open() either yields a working window or null with a reason in `error`. After
 * that PollEvents() drains SDL's queue and Present() draws and copies one picture. SDL is called
 * through the SdlCalls table that Sdl() hands out, and Impl keeps the window, the image and the
 * key and finger state between calls. The painter is held by reference and must outlive the
 * window.
 */
#include "platform/DesktopWindow.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Loop.h"
#include "platform/Painter.h"
#include "platform/SdlCalls.h"

namespace Engine {

namespace {

// Id of the single touch played by the left mouse button; begin, move and end must all use the
// same one.
constexpr int kFinger = 1;

// Our key for an SDL key; None for keys the game has no code for.
KeyCode KeyOf(SDL_Keycode k) {
    // Counts on KeyCode's letters being consecutive, as SDL's are: SDLK_c is 2 past SDLK_a and
    // gives A + 2. The digits and F1 to F9 below work the same way, so inserting a code inside one
    // of these runs would shift the keys after it.
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        default:
            return KeyCode::None;
    }
}

}  // namespace

// Owns the window and the image; the call table and the painter are borrowed.
struct DesktopWindow::Impl {
    const SdlCalls* sdl;
    Painter& painter;
    SDL_Window* window = nullptr;
    SDL_Surface* image = nullptr;
    // True between BeginTouch and EndTouch, so mouse motion moves a touch only while the left
    // button holds one.
    bool fingerDown = false;
    // Held direction keys: left, right, down, up.
    bool held[4] = {};
    // The axis values last sent, kept so that SetAxis is called only on a change.
    float axisX = 0, axisY = 0;

    Impl(const SdlCalls* calls, Painter& p) : sdl(calls), painter(p) {}
    ~Impl() {
        // The image only wraps the painter's pixels, so freeing it leaves them alone.
        if (image)
            sdl->FreeSurface(image);
        if (window)
            sdl->DestroyWindow(window);
        // SDL's video stays up to the program's end: shut down, it unloads the X libraries it
        // opened, and what they keep would read as lost to the leak checker.
    }

    // The device's screen point (y up from the bottom) of a window point.
    Vector2 ScreenPoint(int x, int y) const {
        // The 1s here and the max() below keep the divisions from meeting a zero size.
        int w = 1, h = 1;
        sdl->GetWindowSize(window, &w, &h);
        const Device& d = Device::Instance();
        // Window and device sizes may differ. With a 1280x720 screen in a 640x360 window both
        // scales are 2, and the window point (100, 60) becomes (200, 600), as y is flipped to 360
        // - 60 = 300 first.
        const float sx = static_cast<float>(d.ScreenWidth()) / static_cast<float>(std::max(1, w));
        const float sy = static_cast<float>(d.ScreenHeight()) / static_cast<float>(std::max(1, h));
        return {static_cast<float>(x) * sx, static_cast<float>(h - y) * sy};
    }

    // Turns held keys into the two axes. Opposite keys cancel: left and right together give 1 - 1
    // = 0, and letting go of left then gives 1. Keys that are no direction change nothing.
    void Direction(SDL_Keycode k, bool down) {
        int i = -1;
        if (k == SDLK_LEFT || k == SDLK_a)
            i = 0;
        else if (k == SDLK_RIGHT || k == SDLK_d)
            i = 1;
        else if (k == SDLK_DOWN || k == SDLK_s)
            i = 2;
        else if (k == SDLK_UP || k == SDLK_w)
            i = 3;
        if (i < 0)
            return;
        held[i] = down;
        const float x = static_cast<float>(held[1]) - static_cast<float>(held[0]);
        const float y = static_cast<float>(held[3]) - static_cast<float>(held[2]);
        // The exact comparison is fine, as the values can only be -1, 0 or 1.
        if (x != axisX) {
            axisX = x;
            InputDriver::SetAxis("Horizontal", x);
        }
        if (y != axisY) {
            axisY = y;
            InputDriver::SetAxis("Vertical", y);
        }
    }
};

// Words the failure from what the environment names. Apart from looking for the X socket it
// depends on its arguments alone.
std::string DesktopWindow::NoDisplayReason(std::string_view display, std::string_view wayland,
                                           const std::string& sdlSays, const std::string& x11Sockets) {
    if (display.empty() && wayland.empty())
        return "no display for a window (DISPLAY and WAYLAND_DISPLAY name none; " + sdlSays + ")";
    std::string named;
    if (!display.empty()) {
        named = "DISPLAY names \"" + std::string(display) + "\"";
        // A display of this machine (":N" or ":N.S") listens on its socket: without one nothing runs there.
        if (display.front() == ':') {
            // The number between ':' and '.': ":1.0" gives "1". Without a '.', find() returns npos
            // and the huge count is cut at the end of the text, so ":0" gives "0".
            const std::string number(display.substr(1, display.find('.') - 1));
            std::error_code ec;
            // Only plain digits are looked up, as "X1" for display 1. The error_code overload
            // keeps a failed lookup from throwing.
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
                !std::filesystem::exists(std::filesystem::path(x11Sockets) / ("X" + number), ec))
                named += " (no X server runs there)";
        }
    }
    if (!wayland.empty())
        named += std::string(named.empty() ? "" : " and ") + "WAYLAND_DISPLAY names \"" +
                 std::string(wayland) + "\"";
    // Gives "..., which cannot be opened" for one named display and "..., neither of which can be
    // opened" for two.
    const bool both = !display.empty() && !wayland.empty();
    return "no display for a window: " + named + (both ? ", neither of which" : ", which") + " can" +
           (both ? "" : "not") + " be opened (" + sdlSays + ")";
}

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
// Defined here, where Impl is complete, because deleting it needs the full type.
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Painter& painter, std::string& error) {
    const SdlCalls* sdl = Sdl(error);
    if (!sdl)
        return nullptr;
    // An unset variable reads as empty; building a string from getenv's null would be undefined.
    auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error =
            NoDisplayReason(env("DISPLAY"), env("WAYLAND_DISPLAY"), std::string("SDL: ") + sdl->GetError());
        return nullptr;
    }
    // With no display SDL falls back to a driver that draws for nobody: the window would "open"
    // and the player see nothing. Only asked for by name (SDL_VIDEODRIVER) is that wanted.
    const char* driver = sdl->GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // An "offscreen" driver that SDL chose by itself is refused, while SDL_VIDEODRIVER=offscreen
    // lets the same driver through.
    if ((name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") &&
        !(asked && name == asked)) {
        // Balances the InitSubSystem above. That call succeeded, so SDL has no error to quote and
        // the message names the driver instead.
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        error = NoDisplayReason(env("DISPLAY"), env("WAYLAND_DISPLAY"),
                                "SDL found only its \"" + (name.empty() ? std::string("none") : name) +
                                    "\" driver, which shows nothing");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(sdl, painter);
    impl->window = sdl->CreateWindow("orrin-client", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     painter.width(), painter.height(), SDL_WINDOW_SHOWN);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + sdl->GetError();
        return nullptr;
    }
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(impl)));
}

// Handles events until the queue is empty. SDL wants this on the thread that set up its video.
void DesktopWindow::PollEvents() {
    const SdlCalls* sdl = m->sdl;
    SDL_Event e;
    while (sdl->PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Only asks the loop to stop; events still queued are handled as usual.
                Loop::RequestQuit();
                break;
            case SDL_MOUSEMOTION: {
                const Vector2 p = m->ScreenPoint(e.motion.x, e.motion.y);
                InputDriver::MoveMouse(p);
                if (m->fingerDown)
                    InputDriver::MoveTouch(kFinger, p);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const Vector2 p = m->ScreenPoint(e.button.x, e.button.y);
                // Left is 0, right is 1, and the middle button and any further ones share 2.
                const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
                // Moved first, so the press or release counts at the clicked point even if no
                // motion event came before it.
                InputDriver::MoveMouse(p);
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (down)
                    InputDriver::PressMouse(button);
                else
                    InputDriver::ReleaseMouse(button);
                // The flag pairs each BeginTouch with one EndTouch: a release whose press was not
                // seen here ends nothing.
                if (button == 0 && down && !m->fingerDown) {
                    m->fingerDown = true;
                    InputDriver::BeginTouch(kFinger, p);
                } else if (button == 0 && !down && m->fingerDown) {
                    m->fingerDown = false;
                    InputDriver::EndTouch(kFinger);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                InputDriver::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key sends repeated key-downs; dropping them leaves one press per stroke.
                if (e.key.repeat)
                    break;
                const bool down = e.type == SDL_KEYDOWN;
                // Runs before the key lookup and apart from it, so A both moves the horizontal
                // axis and is reported as a key.
                m->Direction(e.key.keysym.sym, down);
                const KeyCode key = KeyOf(e.key.keysym.sym);
                if (key != KeyCode::None) {
                    if (down)
                        InputDriver::PressKey(key);
                    else
                        InputDriver::ReleaseKey(key);
                }
                break;
            }
            default:
                break;
        }
    }
}

void DesktopWindow::Present() {
    m->painter.Draw();
    const SdlCalls* sdl = m->sdl;
    // Asked for anew each time, since SDL's surface becomes invalid when the window is resized. It
    // belongs to the window and is not freed here. Without one this picture is skipped.
    SDL_Surface* target = sdl->GetWindowSurface(m->window);
    if (!target)
        return;
    // Wraps the painter's buffer without copying, so one image serves every later Draw(); this
    // needs the painter to keep the same buffer and size. A row is width * 4 bytes, 5120 for a
    // width of 1280. The const_cast is for SDL's signature: the image is only read from, as the
    // source of the copy.
    if (!m->image)
        m->image = sdl->CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(m->painter.pixels()),
                                                       m->painter.width(), m->painter.height(), 32,
                                                       m->painter.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!m->image)
        return;
    // Surfaces with alpha blend by default; this copies the pixels as they are, whatever their
    // alpha.
    sdl->SetSurfaceBlendMode(m->image, SDL_BLENDMODE_NONE);
    // Null rectangles mean the whole image onto the whole window, stretched if their sizes differ.
    // The result becomes visible only with the update that follows.
    sdl->BlitScaled(m->image, nullptr, target, nullptr);
    sdl->UpdateWindowSurface(m->window);
}

}  // namespace Engine
