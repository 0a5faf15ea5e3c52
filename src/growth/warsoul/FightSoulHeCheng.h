#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class WarSoulDef;
namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One recipe row of the compose page: the soul it makes, what it takes and how many are held.
class FightSoulHeChengItem : public Engine::Behaviour {
public:
    void InitData(const WarSoulDef* soul);
    void Refresh();
    void OnClickHeCheng();
    void OnClickItem();
    void OnHeChengResult();

    Engine::Ref<Engine::UI::Label> m_SQName;
    Engine::Ref<Engine::UI::Sprite> m_Icon, m_Qua, m_Star;
    Engine::Ref<Engine::UI::Label> m_Need, m_Count;
    Engine::Ref<Engine::SceneObject> m_reminder;
    Engine::Ref<Engine::ParticleSystem> m_PS;
    bool ClickThis = false;
    const WarSoulDef* m_Def = nullptr;
    std::int32_t m_Type = 0, m_Level = 0;
    std::int32_t m_NeedID = 0, m_NeedCount = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<FightSoulHeChengItem> s_class;
};

// The compose page: per soul type, the souls that can be made from other souls.
class FightSoulHeCheng : public Engine::Behaviour {
public:
    void Show();
    void Hide();
    void OnClick_0() { _Click(0); }
    void OnClick_1() { _Click(1); }
    void OnClick_2() { _Click(2); }
    void OnClick_3() { _Click(3); }
    void OnClick_4() { _Click(4); }
    void OnClick_5() { _Click(5); }
    void OnClick_6() { _Click(6); }
    void OnClick_7() { _Click(7); }
    void _Click(int index);

    std::vector<Engine::Ref<Engine::SceneObject>> m_Toggles;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Items;
    Engine::Ref<Engine::SceneObject> m_RightObj;
    Engine::Ref<Engine::UI::Label> m_empty;  // a kind with nothing to compose says so
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<Engine::UI::ScrollView> m_SV;
    std::vector<Engine::Ref<FightSoulHeChengItem>> _HCList;
    std::vector<const WarSoulDef*> m_curShowDic;
    Engine::Ref<Engine::UI::Grid> m_hechengGrid;
    bool isShow = false;

private:
    static const Engine::ClassInfo<FightSoulHeCheng> s_class;
};
