/*
 * Declares a row and the tabbed list that reuses such rows across categories. initTeamTargetList
 * has to run before a category is shown; after that the tabs can be switched in any order.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Toggle;
}  // namespace Engine::UI

class TeamTargetDef;

// One target of the list: its name and the selected mark.
class UITeamTargetNode : public Engine::Behaviour {
public:
    // callback may be empty; a click then does nothing.
    void Init(const std::string& targetName, std::int32_t ID, std::function<void()> callback);
    void setShowTeamTargetSelect(bool bShow);
    bool ChangeShowTeamTargetSelect();

    Engine::Ref<Engine::UI::Label> m_nameLabel;
    Engine::Ref<Engine::SceneObject> btnTeamTargetSelect;
    Engine::Ref<Engine::SceneObject> btnSelected;
    // Stays -1 until Init runs.
    std::int32_t m_TargetID = -1;

private:
    static const Engine::ClassInfo<UITeamTargetNode> s_class;
};

// The leader's choice of the team's target, by category.
class UITeamTargetList : public Engine::Behaviour {
public:
    void initTeamTargetList();
    void initShowTeamTarget();
    void BossCallBack() { ShowTeamTargetList(1); }
    void ActivityCallBack() { ShowTeamTargetList(2); }
    void TaskCallBack() { ShowTeamTargetList(3); }
    void OtherCallBack() { ShowTeamTargetList(4); }
    void ShowTeamTargetList(int type);

    Engine::Ref<Engine::UI::Toggle> m_BtnBoss;
    Engine::Ref<Engine::UI::Toggle> m_BtnActivity;
    Engine::Ref<Engine::UI::Toggle> m_BtnTask;
    Engine::Ref<Engine::UI::Toggle> m_BtnOther;
    Engine::Ref<Engine::SceneObject> m_gridTf;
    Engine::Ref<UITeamTargetNode> m_TargetItem;
    // Pointers into the target table; not owned.
    std::vector<const TeamTargetDef*> m_BossTargetList;
    std::vector<const TeamTargetDef*> m_ActivityTargetList;
    std::vector<const TeamTargetDef*> m_TaskTargetList;
    std::vector<const TeamTargetDef*> m_OtherTargetList;
    // Row n shows entry n of the category on view, and surplus rows are hidden.
    std::vector<Engine::Ref<UITeamTargetNode>> m_curObjList;
    // Null when no row has been marked yet or the choice was cleared; it can name a row whose mark
    // a redraw has taken off.
    Engine::Ref<UITeamTargetNode> m_curTargetNode;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void OnRowClick(UITeamTargetNode* node, std::int32_t id);
    // Keeps OnEnable from drawing before OnStart has built the lists.
    bool m_built = false;

    static const Engine::ClassInfo<UITeamTargetList> s_class;
};
