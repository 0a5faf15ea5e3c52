#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class GhostDemonsDef;
class GhostEquipmentDef;
class Prop;
class TimeTask;
namespace Engine::UI {
class Grid;
class Label;
class TweenAlpha;
}  // namespace Engine::UI

// The one-time gift for a recharge amount, a pop-up of the copy page.
class moYuGiftPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_awards;
    // Shown when the gift can be claimed; also the claimable flag.
    Engine::Ref<Engine::SceneObject> m_effect;
    std::string canCol = "[63e74d]({0})[-]";
    std::string redCol = "[ff8080]({0})[-]";
    std::vector<PropData> m_datas;

    void InitData(std::int32_t needMoney, const std::string& awars);
    void OnClickGain();
    void FreshShow();
    void Hide();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<moYuGiftPanel> s_class;
};

// The ghost copy page: the copy level, its monster grades and points, the entries left with their
// recovery countdown, the copy's upgrade condition, the entry button and the first-day gift hint.
class moYuPanel : public Engine::Behaviour {
public:
    using TaskPtr = std::shared_ptr<TimeTask>;

    Engine::Ref<Engine::UI::TweenAlpha> m_tween;
    Engine::Ref<Engine::SceneObject> m_effectTrans;
    Engine::Ref<Engine::UI::Label> m_des, m_curLevelName1, m_curLevelName2, m_tiaojian, m_progress;
    Engine::Ref<Engine::UI::Label> m_mowangJiFen, m_mojiangJiFen, m_mobingJiFen;
    Engine::Ref<Engine::UI::Label> m_mowangName, m_mojiangName, m_mobingName;
    Engine::Ref<Engine::SceneObject> m_gainObj;
    Engine::Ref<Engine::UI::Label> m_gainLbl, m_leftCount, m_haveJifen, m_timelbl;
    Engine::Ref<Engine::SceneObject> m_overlbl, m_levelUpBtn, m_noLevelUpBtn, m_bottom, m_max;
    Engine::Ref<moYuGiftPanel> m_giftPanel;
    TaskPtr countDownTimer, prizecountDownTimer;
    std::string canCol = "[63e74d]{0}[-]";
    std::string redCol = "[ff8080]{0}[-]";
    std::vector<std::string> m_openstrs;
    std::int32_t allTimeSeconds = 0;
    std::int32_t prizeallTimesSeconds = 0;
    std::int32_t needRechargeMoney = 0;
    std::string m_prizeStr;
    const GhostEquipmentDef* m_equipDef = nullptr;
    const GhostEquipmentDef* _equip = nullptr;
    const GhostDemonsDef* m_curDef = nullptr;
    std::int32_t m_equipCount = 0;
    std::int32_t m_enoughCount = 0;

    static constexpr int kParts = 10;
    // The map kind of the ghost copy.
    static constexpr int kEnterType = 33;

    void InitShow();
    void FreshData();
    void CountDown();
    void PrizeCountDown();
    // Today is the feature's first day, by the open row's merges and days.
    bool IsFirstOpenDay() const;
    void OnClickEnterCopy();
    void OnClickLevelUp();
    void OnClickGiftBtn();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StopTimer(TaskPtr& timer);
    Engine::Routine LevelNameRoutine();
    std::int32_t mergeTimes() const;
    std::int32_t openDays() const;
    static const Engine::ClassInfo<moYuPanel> s_class;
};
