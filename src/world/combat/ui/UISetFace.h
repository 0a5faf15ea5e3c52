#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class NeedItemSlot;
class Skill;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// A small face with the slots' icons; a pick of a skill or a slot closes it.
class UISetFace : public Engine::Behaviour {
public:
    void Open();
    void Close();

    Engine::Ref<Engine::SceneObject> m_face;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_icons;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UISetFace> s_class;
    void OnPicked(Skill* skill);
    void OnSlotClick(std::int32_t index);
    bool m_subscribed = false;
};

// One skill shown with its icon, name, explanation and level.
class UISeleteSkillNode : public Engine::Behaviour {
public:
    void SetNode(const Skill& skill);

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_lv;
    Engine::Ref<Engine::UI::Label> m_message;

private:
    static const Engine::ClassInfo<UISeleteSkillNode> s_class;
};

// The learn face: shown on its event, hidden by Close.
class LearnFace : public Engine::Behaviour {
public:
    void Close();

    Engine::Ref<Engine::SceneObject> m_face;
    Engine::Ref<NeedItemSlot> m_slot1;
    Engine::Ref<NeedItemSlot> m_slot2;
    Engine::Ref<Engine::SceneObject> m_learnBtn;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<LearnFace> s_class;
    void OnOpen(Skill* skill);
};
