#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"
#include "world/combat/MainCharacterSkills.h"

class ExpBookNode;
class Item;
class OfflineExpDef;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The on-hook reward window. All of its work is done by the layout's UIOnhookRewardWindow.
class UIOnhookReward : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIOnhookReward";
    static constexpr const char* ResName = Name;

    bool misJoinDepthManage() override { return true; }
    bool IsShield() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIOnhookReward> s_class;
};

// The on-hook levels with their requirements and rewards, the on-hook ticker and estimate, the
// exp buff with its books, and the start and collect buttons.
class UIOnhookRewardWindow : public Engine::Behaviour {
public:
    // Items that stand for experience and coins in the reward cells; the book shown with no exp
    // buff on; the safe map the window flies to, and the sound of that flight.
    static constexpr std::int32_t kExpItem = 80000005;
    static constexpr std::int32_t kCoinItem = 80000001;
    static constexpr std::int32_t kDefaultBook = 54000003;
    static constexpr std::int32_t kSafeMap = 1003;
    static constexpr int kFlySound = 4032;

    void SetLeftOnhookLvItemList();
    std::int32_t SetNeedIndex() const;
    void OnhookLvItemChoose(Engine::SceneObject* obj, std::int32_t iIndex);
    void SetOnhookLvitemState(std::int32_t iIndex);
    void SetSkillList();
    void SetOtherRewardsList();
    void SetRewardsPre();
    void SetData();
    void StartOnhook();
    void StopOnhook();
    void DelayReq();
    void StartBuff();
    // The experience cell counts the buff, so a book used here shows its gain at once.
    void RefreshBuff();
    void SetBufferInfos();
    void SetTime();
    void Stopbuff();
    void GetUseExpBook();
    void RefItemBook();
    void Refresh(std::vector<std::shared_ptr<Item>> list);
    void BackBtnOnClick();
    void RefUseExpBook();
    void ButtonOnClick();
    void ReqOnhookOnclick();
    void OnhookRewardReceive();
    void FlyToSafeAreas();
    void RuleOnclick();
    void CloseBtnOnclick();
    void StopAllTask();

    Engine::Ref<Engine::SceneObject> m_RuleBtn;
    Engine::Ref<Engine::SceneObject> m_CloseBtn;
    Engine::Ref<Engine::UI::Label> m_TitleLabel;
    Engine::Ref<Engine::SceneObject> m_Button;
    Engine::Ref<Engine::UI::Label> m_Label;
    Engine::Ref<Engine::UI::Label> m_TipsVIP;
    Engine::Ref<Engine::UI::Label> m_Tips;
    Engine::Ref<Engine::UI::ScrollView> m_OnhookInfoScrollView;
    Engine::Ref<Engine::UI::Grid> m_OnhookInfoGrid;
    Engine::Ref<Engine::SceneObject> m_OnhookLvInfo;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListOnhookLvInfos;
    Engine::Ref<Engine::SceneObject> m_EarningsItem;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListEarningsItem;
    Engine::Ref<Engine::UI::Grid> m_EarningsGrid;
    Engine::Ref<Engine::UI::Label> m_ManyTimesLabel;
    Engine::Ref<Engine::UI::Label> m_UseLabel;
    Engine::Ref<Engine::SceneObject> m_ExpButton;
    // The item cell (the item windows' component).
    Engine::Ref<Engine::Component> m_ExpItem;
    Engine::Ref<Engine::SceneObject> m_UIExpBookList;
    Engine::Ref<Engine::SceneObject> m_tishi;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<ExpBookNode> m_ItemNode;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    std::vector<Engine::Ref<ExpBookNode>> m_createNode;
    Engine::Ref<Engine::SceneObject> m_BackBtn;
    std::vector<Skill> skillList;
    std::vector<std::shared_ptr<Item>> otherRewards;
    std::int32_t ItemCount = 10;
    const OfflineExpDef* curDef = nullptr;
    TimeTaskManager::TaskPtr m_TaskDelayReq;
    float intensifyInterval = 300;
    float VipTimes = 1;
    TimeTaskManager::TaskPtr m_TaskBufTime;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIOnhookRewardWindow> s_class;
    void Bind(const Engine::Ref<Engine::SceneObject>& button, void (UIOnhookRewardWindow::*method)());
    void ShowNoBuff();
    void CloseAndDelete();
};
