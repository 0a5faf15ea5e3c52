#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Grid;
class ScrollView;
}  // namespace Engine::UI

class OpenServerLeftBtnBase;

// How the two open-server windows show and hide the pages they host.
class OpenServerInterface {
public:
    virtual ~OpenServerInterface() = default;
    virtual void OnInit() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

// The base of the hosted pages: showing and hiding is the page object's own active flag.
class OpenServerActivity : public Engine::Behaviour, public OpenServerInterface {
public:
    void OnInit() override {}
    void OnShow() override {
        if (Engine::SceneObject* obj = sceneObject())
            obj->set_active(true);
    }
    void OnHide() override {
        if (Engine::SceneObject* obj = sceneObject())
            obj->set_active(false);
    }

    // The left list both open-server panels show, one entry a frame: the surplus buttons go, the
    // template becomes the selected button, then each entry gets its button (cloned when the pool
    // is short), caption, click and dot; last the grid and scroll view are reset (when given)
    // and the activity reminders raised. `entryAt` answers null past the last entry; the pool and
    // the selected button belong to the panel running the routine, which outlives it.
    static Engine::Routine LeftListRoutine(std::vector<Engine::Ref<Engine::SceneObject>>& pool,
                                           Engine::Ref<Engine::SceneObject>& selectBtn,
                                           Engine::Ref<Engine::SceneObject> templ,
                                           std::function<OpenServerLeftBtnBase*(std::size_t)> entryAt,
                                           std::function<void(Engine::SceneObject*, std::size_t)> bindClick,
                                           Engine::Ref<Engine::UI::Grid> grid,
                                           Engine::Ref<Engine::UI::ScrollView> view);
};
