#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "boss/BossCollection.h"
#include "boss/BossModelPos.h"
#include "helpers/DateTime.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class ItemDef;
class Prop;

// The abyss-boss tab of the boss hub: the boss with its model and drops, the tickets held and
// needed, the free ticket of the open window and the challenge.
class UISYBoss : public BossCollection {
public:
    static constexpr const char* m_timeFormat = "{0:00}:{1:00}~{2:00}:{3:00}";

    void Show() override;
    void SetData();
    void UpdateTakeTicketBtnState();
    void RuleBtnOnClick();
    void CloseRuleTipsBtnOnClick();
    void ChallengeBtnOnClick();
    void TakeRewardBtnOnClick();
    void CreateAction(bool ok, Engine::SceneObject* model);

    Engine::Ref<Engine::UI::Label> m_nameValue, m_levelValue, m_haveItemCount, m_costItem, m_nextTimeLabel,
        m_itemCaption;
    Engine::Ref<BossModelPos> m_modelPos;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Prop> m_rewardItem;
    Engine::Ref<Engine::SceneObject> m_challengeBtn, m_challengeBtnEffect, m_takeRewardBtn, m_ruleBtn,
        m_ruleTips, m_closeRuleBtn;
    Engine::Ref<Engine::UI::Sprite> m_challengeBtnSprite;
    std::vector<Engine::Ref<Prop>> m_rewardList;
    const std::string& ModelShown() const { return m_bossmBody_id; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::int64_t m_ticketCount = 0;
    const ItemDef* m_ticketDef = nullptr;
    std::string m_bossmBody_id;
    // The shown boss's name, which its model is drawn by.
    std::string m_figureName;
    bool m_subscribed = false;
    static const Engine::ClassInfo<UISYBoss> s_class;
};
