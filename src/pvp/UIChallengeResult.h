#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

// The castle wars' result window: win or loss and the guild's score; its button leaves the map.
class UIChallengeResult : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIChallengeResult";

    void InstantiateComplete(bool state, Engine::SceneObject* obj);
    void Show() override;
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    bool m_loaded = false;
    static const Engine::ClassInfo<UIChallengeResult> s_class;
};

// The result window's content; works the result out on every ShowChallengeResult.
class ChallengeResult : public Engine::Behaviour {
public:
    void ShowResult();
    void Show();
    void Close();
    static void Leave();

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Label> m_scoreLabel;
    Engine::Ref<Engine::SceneObject> m_win;
    Engine::Ref<Engine::SceneObject> m_fail;
    std::int32_t m_score = 0;
    bool m_isShowScoreLabel = true;
    bool m_isSucceed = true;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ChallengeResult> s_class;
};
