#pragma once

#include <functional>
#include <string>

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
