#pragma once

#include <cstdint>
#include <vector>

#include "activity/operate/QuDaoLeiChongMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
class SceneObject;
namespace UI {
class Label;
class ProgressBar;
}  // namespace UI
}  // namespace Engine

class QuDaoLeiChongItem;

// The channel cumulative recharge page of the time-limited window: a strip of tiers (five in
// view), the selected tier's awards and its claim button.
class QuDaoLeiChongPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_alltime;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::Label> m_allMoney;
    Engine::Ref<Engine::UI::Label> m_qdallMoney;
    Engine::Ref<Engine::UI::Label> m_bottomTip;
    Engine::Ref<Engine::SceneObject> m_rewardGrid;
    Engine::Ref<Engine::SceneObject> m_bottomGrid;
    Engine::Ref<Engine::UI::ProgressBar> m_rewardBar;
    Engine::Ref<Engine::SceneObject> m_rightBtn;
    Engine::Ref<Engine::SceneObject> m_leftBtn;
    Engine::Ref<Engine::SceneObject> m_gainObj;
    Engine::Ref<Engine::SceneObject> m_doneObj;
    Engine::Ref<Engine::SceneObject> m_noObj;
    std::vector<Engine::Ref<Prop>> m_bottomAwards;
    std::vector<Engine::Ref<QuDaoLeiChongItem>> m_RewardItemsList;

    std::vector<QDLCItemData> m_curShowData;
    ProtoNetWorkMessage::operate_activity _act;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    bool isFirst = true;
    bool isInit = false;
    QDLCItemData _bottomData;
    bool isCanNext = false;
    float m_one_progress = 1.0f;
    bool isCanLerp = false;
    float targetVal = 0.0f;
    std::int32_t m_curSelectIndex = 0;
    std::int32_t breakIndex = 0;

    void InitData(const ProtoNetWorkMessage::operate_activity* act);
    void FreshData();
    void FreshBottomAward(const QDLCItemData& data);
    void ShowNextBottomAward();
    float CountCurProcess();
    // The strip position of the first claimable tier (else the first unreached) among `states`,
    // with five tiers in view; `selectIndex` is left as it was when no tier qualifies.
    static float StripPosition(const std::vector<std::int32_t>& states, std::int32_t& selectIndex);
    void ClickGainBtn();
    void ClickRecharge();
    void ClickLeft();
    void ClickRight();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void SelectRow(std::size_t index);
    float BarValue() const;
    void SetBarValue(float value);
    void CheckArrow();

    static const Engine::ClassInfo<QuDaoLeiChongPanel> s_class;
};

// One tier of the strip.
class QuDaoLeiChongItem : public Engine::Behaviour {
public:
    Engine::Ref<Prop> m_prop;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::SceneObject> m_progress;
    Engine::Ref<Engine::SceneObject> m_effect;
    Engine::Ref<Engine::SceneObject> m_selectObj;
    QDLCItemData m_data;

    void InitData(const QDLCItemData& data, bool isFirstOne);
    void OnClickItem();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<QuDaoLeiChongItem> s_class;
};
