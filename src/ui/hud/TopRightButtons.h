#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
}
}  // namespace Engine

// The top-right corner of the main view: the panel of entry buttons with its grid, the
// download-gift button and the hot-update hooks that supply part of the corner. Only the
// corner's frame is here so far: its entry buttons, notices, collapse and countdown effects are
// still to come.
class TopRightButtons : public Engine::Behaviour {
public:
    static constexpr const char* kHotFixClass = "HotFix.HFTopRightBtns";

    void HideDownBtn();
    void DownBtnClick() {}
    // Lays the entry grid out now and, while the corner is showing, again 2 s later.
    void RepositionGridBtns();
    void RePositionbtns();
    void CalculateTrail(Engine::Vector3 startPos, Engine::Vector3 endPos);

    Engine::Ref<Engine::SceneObject> m_back;
    Engine::Ref<Engine::SceneObject> m_downBtn;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Grid> m_test;
    int m_tweenState = -1;
    bool m_is = false;
    std::vector<Engine::Vector3> trailPos;
    int interPol = 20;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CallHotFix(const char* method);

    static const Engine::ClassInfo<TopRightButtons> s_class;
};
