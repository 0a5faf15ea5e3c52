#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Button;
class InputField;
class SpinByDrag;
}  // namespace Engine::UI

// The role-creation window.
class UICreateRole : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    std::string ResName = "UICreateRole";
    void Show() override;
    void Hide() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICreateRole> s_class;
};

// One career button: warrior 1, master 2, taoist 3.
class CareerItem : public Engine::Behaviour {
public:
    void Init() { Normal(); }
    void Normal();
    void Disabled();
    void ButtonOnClick();
    int career() const { return m_career; }

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_normal;
    Engine::Ref<Engine::SceneObject> m_disabled;
    int m_career = 1;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<CareerItem> s_class;
};

// One sex button: female 0, male 1.
class SexSelection : public Engine::Behaviour {
public:
    void Init() { Unselected(); }
    void Unselected();
    void Selected();
    void ButtonOnClick();
    int sex() const { return m_sex; }

    Engine::Ref<Engine::UI::Button> m_button;
    int m_sex = 1;
    Engine::Ref<Engine::SceneObject> m_selection;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<SexSelection> s_class;
};

class CreateRole : public Engine::Behaviour {
public:
    // A name drawn from the name table: a surname and, for male or female, a forename of that sex.
    // A count that points past the rows gives an empty part.
    static std::string RandomName(int sex, std::mt19937& random);
    // Spaces removed; while a limit is set, cut to 6 characters not counting mark-up.
    static std::string FilterName(const std::string& value, int characterLimit);
    // The first forbidden word the name contains, or none.
    static bool HasForbiddenWord(const std::string& name);
    // The create request for a typed name: false (and a hint) when it is empty or forbidden.
    static bool SendCreate(const std::string& value, int career, int sex);

    void Init();
    void ChoieCareer(CareerItem* item);
    void ChooseSex(SexSelection* selection);
    void Hide();
    int Sex() const { return m_sex; }
    void set_Sex(int sex);
    void RandomNameOnClick();
    void NameChange();
    void CreateOnClick();
    void BackOnClick();
    void OnChoseChange(int career, int sex);
    void PlayCameraAnim(int sex, int career);
    void Introduction(int career, int sex);

    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::SceneObject> m_warrior;
    Engine::Ref<Engine::SceneObject> m_master;
    Engine::Ref<Engine::SceneObject> m_taoist;
    Engine::Ref<Engine::UI::SpinByDrag> m_playerDragArea;
    std::vector<Engine::Ref<CareerItem>> m_items;
    std::vector<Engine::Ref<SexSelection>> m_selections;
    int m_sex = 1;
    Engine::Ref<CareerItem> m_item;
    Engine::Ref<SexSelection> m_select;
    Engine::Ref<Engine::Animator> m_cameraAnim;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<CreateRole> s_class;
    int CareerOf(const Engine::Ref<CareerItem>& item) const;
    int SexOf(const Engine::Ref<SexSelection>& s) const;
    int m_inputChange = -1;
    bool m_filtering = false;
};
