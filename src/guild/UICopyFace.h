#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "boss/BossCollection.h"
#include "core/TimeTaskManager.h"
#include "guild/IBuildInterface.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
}
class GuildModelPos;
class Item;
class LeagueDef;

// The guild copy page: one copy at a time with its boss, level, funds needed, recommended power,
// prizes and the begin button. A face of the build tab and the guild tab of the boss hub.
class UICopyFace : public BossCollection, public IBuildInterface {
public:
    static constexpr std::int32_t START_BOSSID = 1;

    Engine::Ref<Engine::UI::Label> LevelValue, NameValue, FightValue, CoinValue, BeginBtnLabel, RuleLabel,
        OpenLevel;
    Engine::Ref<GuildModelPos> ModelPos;
    Engine::Ref<Engine::SceneObject> BeginBtn, Rule, RuleTips, Coin, CoinSprite, Kill, leftBtn, rightBtn;
    std::vector<Engine::Ref<Engine::SceneObject>> Rewards;

    std::vector<std::shared_ptr<Item>> mRewardsItem;
    std::int32_t currentState = 0;
    std::int32_t mCurrentbossid = START_BOSSID;
    TimeTaskManager::TaskPtr m_show;

    void Show() override;
    void Hide() override;
    void OnShow() override;
    void OnHide() override;
    void Open();
    void SetData(const LeagueDef* def);
    void UpdateState(std::int32_t id);
    void LeftBtnOnClick();
    void RightBtnOnClick();
    void ShowLeftRigtBtn();
    void SetClickInteval();
    void RuleCallBack(Engine::SceneObject* sender);
    void CloseRuleTipsCallBack();
    void RewardItemCallBack(Engine::SceneObject* sender);
    void BeginCallBack(Engine::SceneObject* sender);
    void CreateAction(bool ok, Engine::SceneObject* obj);

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Arrows(bool enabled);
    void Subscribe();
    bool m_subscribed = false;
    static const Engine::ClassInfo<UICopyFace> s_class;
};
