#pragma once

#include <cstdint>
#include <string>

#include "activity/hub/ActivityPanelBase.h"
#include "activity/hub/RewardActivityDataBase.h"
#include "activity/lottery/UIPrayDataMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Label;
class Texture;
}  // namespace Engine::UI

// The pray window "UIQifu": the coin pray and the gold pray.
class UIPray : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIQifu";

    void Show() override;
    void Hide() override { UIPanelBase::Hide(); }
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIPray> s_class;
};

// One pray kind: its price or the free text, the count used against the VIP maximum, the amount it
// gives, the critical hint and the pray button.
class PrayItem : public Engine::Behaviour {
public:
    static constexpr const char* m_dontShowName = "GoldDrowIsJump";

    void Init(const ProtoNetWorkMessage::pray_data_info& record, PrayType type);
    void InitData(const ProtoNetWorkMessage::pray_data_info& record);
    // The kind's name; empty for the kinds no window shows.
    std::string PrayName() const;
    void PrayOnClick();
    void ReqPray();
    void ToggleAction(bool state);
    void ResetEffectState();

    Engine::Ref<Engine::SceneObject> m_Effect;
    Engine::Ref<Engine::SceneObject> m_ObjPayType1;
    Engine::Ref<Engine::UI::Label> m_PrayTips, m_PrayTipsBei;
    Engine::Ref<Engine::SceneObject> m_ObjPayType2;
    Engine::Ref<Engine::UI::Label> m_PrayTipsBei2, m_ConsumeNum, m_FreeLabel, m_PrayCount, m_PrayGetNum;
    Engine::Ref<Engine::UI::Button> m_PrayBtn;
    Engine::Ref<Engine::UI::Label> m_PrayBtnLab;
    Engine::Ref<Engine::UI::Texture> m_IconTex;
    Engine::Ref<Engine::UI::Label> m_Tiaojian;
    PrayType m_prayType = PrayType::CoinPray;
    ProtoNetWorkMessage::pray_data_info m_prayData;
    std::int32_t iMaxCount = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void PlayEffect();
    void PlayBaoEffect();
    static const Engine::ClassInfo<PrayItem> s_class;
};

// What the pray window and the pray panel share: two items refreshed from the records.
class PrayItems {
public:
    void InitData();
    void PrayCoinShow();
    void PrayGoldShow();
    void RefPray(PrayType type);

    Engine::Ref<PrayItem> m_CoinObj, m_GoldObj;
};

// The pray window's content.
class UIPrayWindow : public Engine::Behaviour, public PrayItems {
public:
    Engine::Ref<Engine::UI::Label> m_Title;
    Engine::Ref<Engine::SceneObject> m_CloseBtn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh() { InitData(); }
    static const Engine::ClassInfo<UIPrayWindow> s_class;
};

// The pray page of the reward-activity window.
class PrayPanel : public ActivityPanelBase, public PrayItems {
public:
    void Init(ActivityDataBase* data) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Refresh() { InitData(); }
    static const Engine::ClassInfo<PrayPanel> s_class;
};

// The pray activity of the reward-activity window; named by its row's description.
class PrayActivityData : public RewardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    const std::string& name() const override { return mname; }
    void SetReminder(bool show) { reminder = show; }

    std::string mname;
};
