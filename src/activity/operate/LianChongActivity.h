#pragma once

#include <vector>

#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "core/TimeTaskManager.h"
#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

class lianchongItem;

// The continuous recharge page of the open-server window: the seven days' rewards, claimable
// first, the all-seven-days reward and the time left of the new role's week.
class LianChongActivity : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::Label> m_time;
    std::vector<Engine::Ref<lianchongItem>> m_ItemList;
    std::vector<newItem> m_sortList;
    Engine::Ref<lianchongItem> _allDone;
    TimeTaskManager::TaskPtr countDownTimer;

    void InitShowList();
    void OnHide();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CountDown();

    bool m_started = false;
    static const Engine::ClassInfo<LianChongActivity> s_class;
};

// One day's reward of continuous recharge.
class lianchongItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_gainBtn;
    Engine::Ref<Engine::SceneObject> m_noUse;
    Engine::Ref<Engine::SceneObject> m_done;
    Engine::Ref<Engine::UI::Sprite> m_goodsSp;
    // The reward's count over its icon: a day's reward may be more than one.
    Engine::Ref<Engine::UI::Label> m_count;
    PropData m_propData;
    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::SceneObject> m_outdate;
    newItem _newItem;

    void InitData(const newItem& item);
    void OnClickGoods();
    void OnClickGain();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<lianchongItem> s_class;
};

// The continuous spend page of the open-server window: each day's rebate and the one claim.
class LianXuXiaoFeiActivity : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::Label> m_time;
    std::vector<Engine::Ref<Engine::UI::Label>> m_costRewardList;
    std::vector<Engine::Ref<Engine::SceneObject>> m_doneObj;
    std::vector<Engine::Ref<Engine::SceneObject>> m_procressObj;
    Engine::Ref<Engine::UI::Label> m_allReward;
    std::int64_t m_allcount = 0;
    Engine::Ref<Engine::SceneObject> m_gainBtn;
    Engine::Ref<Engine::SceneObject> m_over;
    Engine::Ref<Engine::SceneObject> m_effect;
    TimeTaskManager::TaskPtr countDownTimer;

    void UpdateProcress();
    void InitData();
    void OnGainBtnClick();
    void Hide();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CountDown();

    bool m_listening = false;
    static const Engine::ClassInfo<LianXuXiaoFeiActivity> s_class;
};
