/*
 * Declares the compose page and its rows. The page holds no pointer to the row class: its tabs go
 * through OnTab, which raises an event that the rows receive in Refresh. A row keeps the table row
 * and need found there for its later clicks, so Refresh has to run before a click can do anything.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class ArtifactDef;
namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One compose row: the artifact of its level for the chosen type, and what composing it takes.
class ArtifactHeChengItem : public Engine::Behaviour {
public:
    void Refresh(std::int32_t type);
    void OnClickHeCheng();
    void OnHeChengResult();
    void OnClickItem();

    Engine::Ref<Engine::UI::Label> m_SQName;
    Engine::Ref<Engine::UI::Sprite> m_Icon, m_Qua, m_Star;
    Engine::Ref<Engine::UI::Label> m_Need, m_Count;
    Engine::Ref<Engine::SceneObject> m_reminder;
    Engine::Ref<Engine::ParticleSystem> m_PS;
    // True from sending a compose request until the next Refresh.
    bool ClickThis = false;
    // Null until Refresh finds a table row, and null again when a lookup fails.
    const ArtifactDef* m_Def = nullptr;
    std::int32_t m_Type = 0;
    // Together with the type given to Refresh, this picks the table row.
    std::int32_t m_Level = 0;
    std::int32_t m_NeedID = 0, m_NeedCount = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ArtifactHeChengItem> s_class;
};

// The compose page: one row per level for one artifact type at a time.
class ArtifactHeCheng : public Engine::Behaviour {
public:
    void Show();
    void Hide();
    // One handler without arguments per tab, so that each can be registered by name for the
    // layout.
    void OnClick_0() { OnTab(0); }
    void OnClick_1() { OnTab(1); }
    void OnClick_2() { OnTab(2); }
    void OnClick_3() { OnTab(3); }
    void OnClick_4() { OnTab(4); }
    void OnClick_5() { OnTab(5); }
    void OnClick_6() { OnTab(6); }
    void OnClick_7() { OnTab(7); }
    void _Click(int index);

    std::vector<Engine::Ref<Engine::SceneObject>> m_Toggles;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Items;
    Engine::Ref<Engine::SceneObject> m_RightObj;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<Engine::UI::ScrollView> m_SV;
    bool isShow = false;

private:
    void OnTab(int index);

    static const Engine::ClassInfo<ArtifactHeCheng> s_class;
};
