/*
 * Declares the window's tab container and the tips panel it owns a reference to. Pages reach the
 * container through its static pointer and show a soul with ShwoTips, which drives the panel.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class WarSoulDef;
class FightSoulHeCheng;
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// The one soul tips panel of the war-soul window.
class FightSoulTips : public Engine::Behaviour {
public:
    void SetData(const WarSoulDef* def, bool inBag);
    // Looks the id up in the table and hands the row to the pointer overload.
    void SetData(std::int32_t id, bool inBag);
    // 1: the add page's buttons; 2: the feed page's put-in button; 3: none.
    void HideBtn(int type);
    void OnClose();
    void OnClickZB();
    void OnShootSoul();
    void OnClickTouRu();

    Engine::Ref<Engine::UI::Label> m_SQName, m_Jie;
    Engine::Ref<Engine::UI::Sprite> m_Icon, m_Qua, m_Star;
    Engine::Ref<Engine::UI::Label> m_Attr1, m_Attr2;
    Engine::Ref<Engine::SceneObject> m_BtnObj, m_BtnTR;
    // Borrowed row, not deleted here; null until SetData has been given a soul.
    const WarSoulDef* m_CfgData = nullptr;
    // Where the last shown soul came from; OnShootSoul reads it.
    bool m_inBag = false;

private:
    static const Engine::ClassInfo<FightSoulTips> s_class;
};

// The tab container of the war-soul window: hunt, add, feed and compose, with their reminders.
class FightSoul : public Engine::Behaviour {
public:
    static FightSoul* mIns;

    void OnClickShootSoul();
    void OnClickAddSoul();
    void OnClickRebirthSoul();
    void OnClickCompouseSoul();
    // Takes a zero-based tab index, like the entries of mToggles and mPanels.
    void OnClickBtn(int index);
    void ShwoTips(const WarSoulDef* def, bool inBag);
    void ShowHideShootSoulRed(bool show);
    void ShoHideHCRed(bool show);
    void Close();

    std::vector<Engine::Ref<Engine::SceneObject>> mToggles;
    std::vector<Engine::Ref<Engine::SceneObject>> mPanels;
    Engine::Ref<FightSoulTips> m_Tips;
    Engine::Ref<FightSoulHeCheng> m_HeCheng;
    Engine::Ref<Engine::SceneObject> m_HeChengReminder;
    // One mark per soul type, with type 1 at index 0.
    std::vector<Engine::Ref<Engine::SceneObject>> m_TabHeChengReminder;
    Engine::Ref<Engine::SceneObject> m_shootSoulReminder;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<FightSoul> s_class;
};
