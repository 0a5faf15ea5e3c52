/*
 * Checks the message for a window that cannot open, handing the display names, the SDL text and
 * the socket folder in as arguments rather than setting environment variables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DesktopWindow.h"

namespace {

// The reason a window cannot open names the display the environment gave, rather than claiming
// none was named.
TEST(DesktopWindowTest, NoDisplayReason_NamesTheDisplayThatCannotBeOpened) {
    const std::filesystem::path sockets = std::filesystem::path(testing::TempDir()) / "x11-sockets";
    std::filesystem::create_directories(sockets);
    // The empty file stands in for the socket of display 5. With it there, ":5" gets no note about
    // a missing X server, while ":87" gets one because the folder holds no X87.
    std::ofstream(sockets / "X5") << "";
    struct Case {
        const char* display;
        const char* wayland;
        std::string reason;
    };
    // "far:3" names a host, so the local folder says nothing about it: no X3 exists there either,
    // yet the note stays out.
    const Case cases[] = {
        {"", "", "no display for a window (DISPLAY and WAYLAND_DISPLAY name none; SDL: x)"},
        {":87", "",
         "no display for a window: DISPLAY names \":87\" (no X server runs there), which cannot be opened "
         "(SDL: x)"},
        {":87.0", "",
         "no display for a window: DISPLAY names \":87.0\" (no X server runs there), which cannot be opened "
         "(SDL: x)"},
        {":5", "", "no display for a window: DISPLAY names \":5\", which cannot be opened (SDL: x)"},
        {"far:3", "", "no display for a window: DISPLAY names \"far:3\", which cannot be opened (SDL: x)"},
        {"", "wayland-9",
         "no display for a window: WAYLAND_DISPLAY names \"wayland-9\", which cannot be opened (SDL: x)"},
        {":87", "wayland-9",
         "no display for a window: DISPLAY names \":87\" (no X server runs there) and WAYLAND_DISPLAY names "
         "\"wayland-9\", neither of which can be opened (SDL: x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display) + "|" + c.wayland);
        EXPECT_EQ(Engine::DesktopWindow::NoDisplayReason(c.display, c.wayland, "SDL: x", sockets.string()),
                  c.reason);
    }
}

}  // namespace
