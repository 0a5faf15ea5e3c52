#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "world/combat/MainCharacterSkills.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI

// A page tab of the skill window: lit while its page shows; a click makes its page current.
class SkillTabButton : public Engine::Behaviour {
public:
    void Reset(SkillType type);
    virtual void Click();

    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::UI::Sprite> m_bg;
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::SceneObject> m_reminder;

protected:
    explicit SkillTabButton(SkillType page) : m_page(page) {}
    void OnCreate() override;
    void OnDestroy() override;

    SkillType m_page;
};

class ActivelySkillButton : public SkillTabButton {
public:
    ActivelySkillButton() : SkillTabButton(SkillType::Actively) {}

protected:
    void OnDisable() override;

private:
    static const Engine::ClassInfo<ActivelySkillButton> s_class;
};

class PassivitySkillButton : public SkillTabButton {
public:
    PassivitySkillButton() : SkillTabButton(SkillType::Passivity) {}
    void Click() override;

protected:
    void OnEnable() override;

private:
    // Writes the lock's reason on the tab ("Lock" under it), or takes it away once open.
    void ShowLock(bool open);

    static const Engine::ClassInfo<PassivitySkillButton> s_class;
};

class SetSkillButton : public SkillTabButton {
public:
    SetSkillButton() : SkillTabButton(SkillType::Set) {}

private:
    static const Engine::ClassInfo<SetSkillButton> s_class;
};

// Asks the shown skill to be learned or raised.
class SkillLearnButton : public Engine::Behaviour {
public:
    void Click();

private:
    static const Engine::ClassInfo<SkillLearnButton> s_class;
};

// Closes the skill window (and goes back to the book shop when the window came from it).
class CloseSkillButton : public Engine::Behaviour {
public:
    void Close();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<CloseSkillButton> s_class;
};
