#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// The daily-recharge window's content: the next level's rewards, what is left to recharge for it
// and one button that claims a reached level or leads to the recharge page.
class DailyPay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> restMoney;
    // The "还需充值" line, and the line shown in its place once today's tier is reached.
    Engine::Ref<Engine::SceneObject> m_restLine;
    Engine::Ref<Engine::UI::Label> m_doneLabel;
    Engine::Ref<Engine::SceneObject> payBtn;
    Engine::Ref<Engine::SceneObject> receiveBtn;
    Engine::Ref<Engine::SceneObject> m_closeBtn;
    std::vector<Engine::Ref<Prop>> rewards;
    Engine::Ref<Engine::UI::Grid> itemGrid;
    bool isCanRequest = false;

    void Init();
    // The slots rebuilt from the rewards on show.
    void ShowRewards();
    void BtnRef();
    void ButtonOnClick();
    void ExitOnClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<DailyPay> s_class;
};
