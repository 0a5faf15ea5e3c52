#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class SamsaraDef;
class ConstDefineDef;
class UISpriteEx;
namespace Engine::UI {
class Label;
class TweenAlpha;
}  // namespace Engine::UI

// One attribute row of the level page: the current and the next step's value.
class SamsaraAttrItem : public Engine::Behaviour {
public:
    void InitAttr(const std::string& name, std::int32_t bottomVal, std::int32_t topVal,
                  std::int32_t nextbottomVal, std::int32_t nexttopVal);

    Engine::Ref<Engine::UI::Label> m_name, m_val1, m_val2;

private:
    static const Engine::ClassInfo<SamsaraAttrItem> s_class;
};

// The samsara level page: the lit stars of the step, the next step's requirement and cost, the
// attributes of both steps, the level-up and the convert of character experience.
class SamsaraLh : public Engine::Behaviour {
public:
    // Clicks closer together than this many frames are dropped.
    static constexpr std::int64_t kClickFrames = 40;

    void InitShow();
    void Fresh();
    void OnClickLevelUp();
    void OnClickDuiHuan();

    std::vector<Engine::Ref<UISpriteEx>> m_ballList;
    Engine::Ref<Engine::UI::Label> m_name, m_leftcost, m_leftyaoqiu, m_leftBtnTip;
    // How many of the stage's six stars are lit, under the wheel: six alike grey orbs said nothing.
    Engine::Ref<Engine::UI::Label> m_litCount;
    Engine::Ref<Engine::SceneObject> m_bottom, m_max;
    std::vector<Engine::Ref<SamsaraAttrItem>> m_attrs;
    Engine::Ref<Engine::UI::Label> m_duihuanTips;
    Engine::Ref<Engine::SceneObject> m_duiHuanObj;
    Engine::Ref<Engine::UI::Label> m_curLevel, m_nextlevel, m_curLunHuiVal, m_curCount;
    std::vector<Engine::Ref<Engine::SceneObject>> m_soltJiHuoEffect, m_slotChangZaiEffect;
    Engine::Ref<Engine::SceneObject> m_panEffect;
    Engine::Ref<Engine::UI::TweenAlpha> m_tween;
    // The turntable's animation object. The platform has no clip player yet: the page keeps the
    // clips it asked for in m_playedClips.
    Engine::Ref<Engine::SceneObject> m_ani;
    std::vector<std::string> m_playedClips;
    std::vector<Engine::Ref<Engine::UI::TweenAlpha>> m_tweens;
    Engine::Ref<Engine::SceneObject> m_mask;
    std::int64_t LastClickFrame = -kClickFrames;
    bool isActive = false;
    const SamsaraDef* m_curSamsaraDef = nullptr;
    const SamsaraDef* m_nextSamsaraDef = nullptr;
    std::string noLevelupTips;
    OrderedMap<std::int32_t, std::int32_t> m_curAttrDic, m_nextAttrDic;
    std::vector<std::int32_t> m_defaultAttrId;
    bool isClickShow = false;
    const ConstDefineDef* consDef = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void InitAttr();
    void updateLevel();
    Engine::Routine LevelUpRoutine();
    Engine::Routine LightRoutine(std::size_t i);
    bool ActiveInScene() const;

    static const Engine::ClassInfo<SamsaraLh> s_class;
};
