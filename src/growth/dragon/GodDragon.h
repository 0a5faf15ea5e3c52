#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class DragonAttributeDef;
class GodDragActiveAttr;
class GodDragonDesPanel;
class GodDragonDevelopAttr;
class GodDragonGMAttr;
class GodDragonSkillItem;
namespace ProtoNetWorkMessage {
class gs2c_dragon_ball_info;
}
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
class ProgressBar;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One dragon ball of the page: clickable while it waits for activation, marked once active.
class GodDragonBall : public Engine::Behaviour {
public:
    // The value sent when the ball is clicked.
    int index = 0;
    Engine::Ref<Engine::SceneObject> m_act, m_actDone;

    void Init(bool isActive);

protected:
    void OnCreate() override;

private:
    void Find();
    static const Engine::ClassInfo<GodDragonBall> s_class;
};

// The god-dragon page: the ball view until the dragon is summoned, then the dragon view with its
// stars, wish progress, wishes and skills; the ball combos in both.
class GodDragon : public Engine::Behaviour {
public:
    // Clicks on the summon closer together than this are ignored.
    static constexpr std::int64_t kClickGuardFrames = 30;
    // How long an effect plays before it leaves the page.
    static constexpr float kEffectSeconds = 1.0f;

    std::shared_ptr<ProtoNetWorkMessage::gs2c_dragon_ball_info> m_showBallInfo;
    const DragonAttributeDef* _showDef = nullptr;
    const DragonAttributeDef* _nextDef = nullptr;
    int PreId = 0;
    int _preProgress = 0;
    int bojiCount = 0;
    bool isFirst = true;
    bool isLevelUp = false;
    bool isRankUp = false;
    bool isClickActive = false;
    std::int64_t LastClickFrame = std::numeric_limits<std::int64_t>::min() / 2;
    bool dragonMax = false;
    bool skillMax = false;
    OrderedMap<int, int> m_curAttrDic, m_curDevAttrDic, m_curNextDevAttrDic, m_curGMAttrDic;

    Engine::Ref<Engine::SceneObject> m_close, m_tipBtn, m_ruleTips, m_ruleClose;
    Engine::Ref<Engine::SceneObject> m_active, m_activeBtn, m_tiplbl, m_tiplbl1;
    Engine::Ref<Engine::UI::Grid> m_activeAttrGrid, m_developAttrGrid;
    Engine::Ref<Engine::SceneObject> m_develop, m_gmBtn, m_hideTrans, m_kuang, m_maxObj;
    Engine::Ref<Engine::UI::Label> m_levelLabel, m_progressLabel, m_costLabel, m_countLabel, m_timeLabel;
    Engine::Ref<Engine::UI::ProgressBar> m_progress;
    Engine::Ref<Engine::SceneObject> m_gaoJiBtn, m_puTongBtn;
    Engine::Ref<GodDragonDesPanel> m_desPanel;
    Engine::Ref<Engine::SceneObject> m_effStar, m_effSummoned, m_effSummonClick, m_effRank, m_effSkill;
    std::vector<Engine::Ref<GodDragonBall>> m_balls;
    std::vector<Engine::Ref<GodDragActiveAttr>> m_activeAttrs;
    std::vector<Engine::Ref<GodDragonGMAttr>> m_activeGMAttrs, m_desGMAttrs;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_stars;
    std::vector<Engine::Ref<GodDragonDevelopAttr>> m_developAttrs;
    std::vector<Engine::Ref<GodDragonSkillItem>> m_skills;

    void Show();
    void RefreshBallState();
    void SetAttr(int type);
    void ShowStars(int level);
    void FreshSkill();
    void CheckPrayState();
    void CountDown(const std::any& obj);
    void ShowZhanHuanEffect();
    void ShowDragonSkillEffect();
    void OnClickActiveBtn();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine SummonAfterEffect();
    // Shows an effect from its start and takes it away once it has played.
    void PlayOnce(const Engine::Ref<Engine::SceneObject>& effect);
    Engine::Routine HideAfterPlay(Engine::Ref<Engine::SceneObject> effect);
    void SendPendingSummon();
    void FindWidgets();
    static const Engine::ClassInfo<GodDragon> s_class;
};
