/*
 * Declares the purgatory page, which shows one layer at a time and sends the player's choices to
 * the manager. The layer on view is not a field here, because it lives in the manager. What the
 * page owns are the items behind the reward cells and a timer task that has to be stopped when the
 * page goes away.
 */
#pragma once

#include <memory>
#include <vector>

#include "boss/BossCollection.h"
#include "core/TimeTaskManager.h"
#include "guild/IBuildInterface.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Texture;
}  // namespace Engine::UI
// A forward declaration is enough, as Item is held here only through shared_ptr.
class Item;

// The guild purgatory page: browse the layers, see the attempts left and the next fight-up step,
// buy a step and start a run as the team's leader. Everything shown comes from the manager.
class UIGuildPurgatory : public BossCollection, public IBuildInterface {
public:
    static constexpr int START_BOSSID = 1;

    Engine::Ref<Engine::UI::Label> PurgatoryTipsLab, FightUpLab, YuBaoCostLab, SurplusLab, NeedFightValueLab,
        MonsterLayerLab;
    Engine::Ref<Engine::UI::Texture> m_MonsterIcon;
    Engine::Ref<Engine::SceneObject> m_LeftBtn, m_RightBtn, m_FightUpBtn, m_BeginBtn, BaseReward;
    std::vector<Engine::Ref<Engine::SceneObject>> SpecialRewards;

    // The item now in the BaseReward cell, kept for its tip; null until a layer with a prize has
    // been shown.
    std::shared_ptr<Item> m_BaseRewardsItem;
    // Index i belongs to cell i of SpecialRewards; it may be shorter than the cells.
    std::vector<std::shared_ptr<Item>> m_SpecialRewardsItem;
    int currentState = 0;
    int mCurrentbossid = 0;
    // Null while no timer is running.
    TimeTaskManager::TaskPtr m_updateSurplusTask;

    void OnShow() override;
    void OnHide() override;
    void Refresh();
    void SetSpecialAward();
    void SetLeftAndRightBtn();
    void SetShowLayerData();
    void InitData() { SetLeftAndRightBtn(); }
    void LeftBtnCallBack(Engine::SceneObject* sender);
    void RightBtnCallBack(Engine::SceneObject* sender);
    void FightUpBtnCallBack(Engine::SceneObject* sender);
    void BeginBtnCallBack(Engine::SceneObject* sender);
    void BaseRewardItemCallBack(Engine::SceneObject* sender);
    void SpecialRewardItemCallBack(Engine::SceneObject* sender);
    void ExitOnClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopWatch();
    // True once OnCreate has registered Refresh, so OnDestroy knows whether there is a
    // subscription to remove.
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIGuildPurgatory> s_class;
};
