#pragma once

#include <vector>

#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Grid;
class Label;
}  // namespace Engine::UI
class BraveTrialsActivityData;
class Prop;

// The brave-trial NPC window, through which the player enters the trial.
class UIBraveTrailNPC : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIBraveTrailNpc";

    void Show() override;
    void Hide() override { UIPanelBase::Hide(); }
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIBraveTrailNPC> s_class;
};

// The NPC window's content: the activity's name, time, level, rules and rewards, and the entry.
class BraveTrailNpc : public Engine::Behaviour {
public:
    void SetUI();
    void Enter();
    void Close();
    // The brave-trials activity of the hub, or null.
    static BraveTrialsActivityData* Activity();

    Engine::Ref<Engine::UI::Label> m_uiTitle;
    Engine::Ref<Engine::SceneObject> m_close;
    Engine::Ref<Engine::UI::Label> m_actTime;
    Engine::Ref<Engine::UI::Label> m_actLevel;
    Engine::Ref<Engine::UI::Label> m_rules;
    std::vector<Engine::Ref<Prop>> m_rewards;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Button> m_entrance;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<BraveTrailNpc> s_class;
};

namespace BraveTrailCells {
// One cell per reward entry, cloned from the first; cell i shows entry i.
void Fill(std::vector<Engine::Ref<Prop>>& cells, const std::vector<PropData>& props, Engine::UI::Grid* grid);
}  // namespace BraveTrailCells
