#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
class Panel;
}  // namespace Engine::UI
class ArenaDef;
class Item;
class Prop;

// The arena window; asks the server for the arena data each time it is shown.
class UIArena : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIArena";

    void InitResourceOver(bool b, Engine::SceneObject* obj);
    void Show() override;
    void Hide() override { UIPanelBase::Hide(); }
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    static void SendOpenMsg();

    // The layout has loaded.
    bool bo = false;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIArena> s_class;
};

// A strip of reward items with the player's arena rank.
class MyArenaRewards : public Engine::Behaviour {
public:
    void InitReward(const std::vector<Item>& Rewards);

    Engine::Ref<Engine::UI::Label> MineRank;
    std::vector<Engine::Ref<Prop>> m_awards;
    Engine::Ref<Engine::UI::Grid> m_grid;

private:
    static const Engine::ClassInfo<MyArenaRewards> s_class;
};

// The arena window's content: challenges left, battle records, three opponents with their models,
// the reward of the own rank and the reward board; the change, buy and challenge buttons.
class ArenaCurrent : public Engine::Behaviour {
public:
    void ArenaOpen() { ArenaOpenBy(); }
    void ChangePlayerHandler();
    void ChangeNum();
    void ArenaOpenBy();
    void InitMsg();
    void InitModel();
    void InitReward(MyArenaRewards* myAreaRewards);
    void GetRankByRewardItem(std::vector<Item>& items) const;
    void ShowRewardList();
    void ChangeTime();

    void ChallengeBtnCallBack(Engine::SceneObject* sender);
    void ChangeBtnCallBack();
    void BuyBtnCallBack();
    void ViewRewardBtnCallBack();
    void ViewRewardClose();
    void CloseBtnCallBack();
    void ShowTips(Engine::SceneObject* go);

    std::vector<Engine::Ref<Engine::UI::Label>> OpponentsName, OpponentsLevel, OpponentsRank, OpponentsFight;
    std::vector<Engine::Ref<Engine::SceneObject>> OpponentsModelPos, OpponentsChallengeBtn;
    Engine::Ref<Engine::UI::Label> RecordItem;
    Engine::Ref<Engine::UI::Panel> RecordPanel;
    Engine::Ref<Engine::UI::Grid> RecordGrid;
    Engine::Ref<Engine::SceneObject> RecordBtn, RecordCloseBtn;
    Engine::Ref<Engine::UI::Label> DegreeValue, ChangeValue;
    Engine::Ref<Engine::UI::Button> ChangeBtn;
    Engine::Ref<Engine::SceneObject> ViewRewardBtn, ViewRewardBoard;
    Engine::Ref<MyArenaRewards> m_CuRewards, ViewRewardBoard_MyReward;

    std::vector<Engine::Ref<Engine::SceneObject>> RecordList;
    std::vector<Engine::Ref<Engine::SceneObject>> PlayerList;
    std::vector<std::pair<std::int32_t, const ArenaDef*>> ArenaDefs;
    std::vector<Item> Rewards;
    bool ChangeOk = true;
    std::int32_t time = 3;
    bool viewRewarded = false;
    Engine::Ref<Engine::Transform> rewardItem;
    Engine::Ref<Engine::UI::Grid> grid;
    std::vector<Engine::Ref<Prop>> m_rewards;
    Engine::Ref<Engine::UI::Grid> sub_Grid;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // Opens the buy hint (or the VIP hint); false when nothing can be bought.
    bool OfferBuy(bool checkGold);
    static const Engine::ClassInfo<ArenaCurrent> s_class;
};
