#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

// A start-up that cannot go on, told where the player looks: one label of its own under the UI
// root (a bare root is made when the first scene has none), so it needs no layout. Logged as an
// error too; a second problem replaces the first's text.
void ShowStartProblem(const std::string& text);

// What the player reads when a layout the game cannot go on without cannot be read.
std::string LayoutProblemText(const std::string& layout);

// The load callback of a login-road window's layout: without that window nothing can be done, so a
// layout that cannot be loaded stops the start-up with ShowStartProblem; `then` hears the result.
std::function<void(bool, Engine::SceneObject*)> StopWithoutLayout(
    const std::string& layout, std::function<void(bool, Engine::SceneObject*)> then = {});

// Whether the layout of that name can be found and read as a layout (read now, from its file).
bool LayoutReadable(const std::string& layout);

// The layouts a player is stuck without once past the login road: the role choice, the server
// choice, the revive choice, the common hint (which carries the kick and lost-connection
// messages) and the floating notices. They are read at start; the first that cannot be read.
const std::vector<std::string>& LayoutsCheckedAtStart();
std::optional<std::string> FirstUnreadableStartLayout();

// A window whose layout cannot be read when it is first opened: the player is told which, in a
// floating notice (logged as an error too); the window stays empty and the game goes on.
void ShowLayoutProblem(const std::string& layout);
std::string LayoutMissingText(const std::string& layout);
