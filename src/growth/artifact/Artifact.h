/*
 * Declares the artifact window and its tips panel. The window's static mIns is how other pages
 * reach it: artifact cells and compose rows test it for null, then call ShwoTips with a table row
 * and a flag telling whether the artifact comes from the bag. Both classes derive from Behaviour
 * and hold their layout parts through Ref members.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class ArtifactDef;
class ArtifactHeCheng;
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// The artifact tips panel of the window.
class ArtifactTips : public Engine::Behaviour {
public:
    void SetData(std::int32_t id, bool inBag);
    // Takes the table row directly, while the other overload takes an artifact id.
    void SetData(const ArtifactDef* def, bool inBag);
    void OnClose();
    void OnClickZB();
    void OnClickLianQi();

    Engine::Ref<Engine::UI::Label> m_SQName, m_Jie;
    Engine::Ref<Engine::UI::Sprite> m_Icon, m_Qua, m_Star;
    Engine::Ref<Engine::UI::Label> m_Attr1, m_Attr2, m_ZL;
    Engine::Ref<Engine::SceneObject> m_BtnObj;
    const ArtifactDef* m_CfgData = nullptr;
    bool m_inBag = false;

private:
    static const Engine::ClassInfo<ArtifactTips> s_class;
};

// The tab container of the artifact window: refine, equip, smelt and compose, with their reminders.
class Artifact : public Engine::Behaviour {
public:
    // Callers check this for null before use, since the window may not exist when a cell or row is
    // tapped.
    static Artifact* mIns;

    void OnClickBtn(int index);
    void OnClickLianQi();
    void OnClickShenQi();
    void OnClickRongLian();
    void OnClickHeCheng();
    void ShowHideHCReminder(bool show);
    void ShowHideLQReminder(bool show);
    void ShowHideSQReminder(bool show);
    // Bag cells pass true for inBag; refine results and compose rows pass false.
    void ShwoTips(const ArtifactDef* def, bool inBag);
    void Close();

    std::vector<Engine::Ref<Engine::SceneObject>> mToggles;
    std::vector<Engine::Ref<Engine::SceneObject>> mPanels;
    Engine::Ref<ArtifactTips> m_Tips;
    Engine::Ref<ArtifactHeCheng> m_HeCheng;
    Engine::Ref<Engine::SceneObject> m_HeChengReminder;
    std::vector<Engine::Ref<Engine::SceneObject>> m_TabHeChengReminder;
    Engine::Ref<Engine::SceneObject> m_LianQiReminder;
    Engine::Ref<Engine::SceneObject> m_ShenQiReminder;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<Artifact> s_class;
};
