#pragma once

#include <cstdint>
#include <vector>

#include "growth/runes/RuneStoneManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
}  // namespace Engine::UI
class RuneList;

// The rune page: slot list and rune circle, the totals of all runes, the set-bonus box, and the
// upgrade and showcase panels. It reads everything from the rune manager and the tables.
class UIRuneControl : public Engine::Behaviour {
public:
    Engine::Ref<RuneList> m_rolesRune;
    std::vector<Engine::Ref<Engine::UI::Label>> m_overviewAttr;
    Engine::Ref<Engine::UI::Label> m_title1, m_title2;
    std::vector<Engine::Ref<Engine::UI::Label>> m_bonusAttr;
    Engine::Ref<Engine::SceneObject> m_main, m_leveling, m_showing;
    Engine::Ref<Engine::UI::Label> m_fightNum;
    Engine::Ref<Engine::SceneObject> m_Close, m_TipsBtn;

    std::int64_t fightNum = 0, hp = 0, def = 0, mag_def = 0, atk_min = 0, atk_max = 0, exp = 0;

    void Refresh(int index, CommonEnum::rune_slot_type row);
    void ShowUpgrade(int id);
    void ShowInfo(int id);
    void InitBonus();
    void setAttributes();
    void setBonus();

    // Puts the rune page's layout under `host` once; answers the page.
    static UIRuneControl* Attach(Engine::SceneObject* host);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIRuneControl> s_class;
};

// The stand-alone rune window.
class UIRuneStone : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIRuneStone";
    int startIndex = 1;
    int startRow = 1;

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    void MeshInitOver(bool ok, Engine::SceneObject* layout);
    static const Engine::ClassInfo<UIRuneStone> s_class;
};
