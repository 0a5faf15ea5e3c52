#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class MagicalWeaponChallengeDef;
class MagicJiaActive;
class Prop;
namespace ProtoNetWorkMessage {
class armor_boss;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Table;
}  // namespace Engine::UI

// One armour boss of the activation window: collapsed and expanded views, state, reward.
class MagicJiaActiveItem : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    ObjRef m_nor, m_check, m_norDone, m_norChangle, m_norGain, m_checkDone, m_checkChangle, m_checkGain;
    Engine::Color m_doneCol{0.6f, 0.6f, 0.6f, 1}, m_canCol{0, 1, 0, 1}, m_noCol{1, 0, 0, 1};
    LabelRef m_norLevel, m_norLabel, m_checkLevel, m_checkLabel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_rewards;
    const MagicalWeaponChallengeDef* _def = nullptr;
    const ProtoNetWorkMessage::armor_boss* _armorInfo = nullptr;
    std::vector<std::string> m_strList;
    Engine::Ref<MagicJiaActive> m_magicActive;
    Engine::Ref<Engine::UI::Table> m_table;

    void InitData(int m_id);
    void OnClickNorItem();
    void OnResetState();
    void OnClickCheckItem();
    void OnCickGainBtn();
    void OnClickChangleBtn();

private:
    void Reposition();
    static const Engine::ClassInfo<MagicJiaActiveItem> s_class;
};

// The armour activation page: the six bosses, the armour picture and the activate button.
class MagicJiaActive : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    // The piece unlock clips are "HuanJia0" and the piece number.
    static constexpr const char* kClipPrefix = "HuanJia0";

    std::vector<Engine::Ref<MagicJiaActiveItem>> m_list;
    Engine::Ref<Engine::UI::Table> m_table;
    Engine::Ref<MagicJiaActiveItem> m_preCheck;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    ObjRef m_active;
    // The object of the unlock animations. The platform has no clip player yet: the page keeps
    // the clip it asked for in m_playedClips, and a clip never reads as still playing.
    ObjRef m_ani;
    std::vector<ObjRef> m_part, m_lian, m_ding;
    bool isFirst = true;
    std::int32_t noGainId = 0, canChangleId = 0, showId = 0;
    std::vector<std::string> m_playedClips;

    void Show();
    void FreshData();
    void ShowDefaultPart(int m_jiHuoCount);
    void ShowAnimtion();
    void OnClickJiHuo();
    void OnCloseBtnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_aniPlaying = false;
    static const Engine::ClassInfo<MagicJiaActive> s_class;
};

// The armour activation window.
class UIMagicJiaActive : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIMagicJiaActive";

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMagicJiaActive> s_class;
};
