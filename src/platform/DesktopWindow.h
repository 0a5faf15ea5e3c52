#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Painter;

// A desktop window that shows the painter's picture each frame and feeds what a person does into
// the input the game reads, as a phone would: the left mouse button is a finger (a touch that
// begins, moves and ends), the pointer also moves the mouse, the arrow keys and W A S D hold the
// "Horizontal" and "Vertical" axes (and press their keys), Escape is the back key, other keys
// press their own; closing the window quits.
class DesktopWindow {
public:
    // Null (with the reason) when no window can be opened, e.g. without a display.
    static std::unique_ptr<DesktopWindow> Open(Painter& painter, std::string& error);
    // Why no window opens, from the displays the environment names and what SDL said: a named
    // display that cannot be opened is named as such (and a local one without its X socket in
    // `x11Sockets` said to have no server), never reported as no display named at all.
    static std::string NoDisplayReason(std::string_view display, std::string_view wayland,
                                       const std::string& sdlSays,
                                       const std::string& x11Sockets = "/tmp/.X11-unix");
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Takes the window's events into the input (before the frame's update).
    void PollEvents();
    // Draws the scene and shows it (at the end of the frame).
    void Present();

private:
    struct Impl;
    explicit DesktopWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m;
};

}  // namespace Engine
