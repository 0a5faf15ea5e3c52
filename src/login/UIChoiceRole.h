#pragma once

#include <string>
#include <vector>

#include "login/ChoiceRoleData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Button;
class Label;
class Sprite;
class SpinByDrag;
}  // namespace Engine::UI

// The role-choice window.
class UIChoiceRole : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    std::string ResName = "UIChoiceRole";
    void Show() override;
    void Hide() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIChoiceRole> s_class;
};

// One role slot.
class RoleItem : public Engine::Behaviour {
public:
    void Init(const RoleItemData* data);
    void Normal();
    void Disabled();
    void ButtonOnClick();
    void DeleteOnClick(Engine::SceneObject* obj);
    const RoleItemData* data() const { return m_hasData ? &m_data : nullptr; }

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_role;
    Engine::Ref<Engine::UI::Sprite> m_RoleChoseBG;
    Engine::Ref<Engine::UI::Sprite> m_RoleChoseSP;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::SceneObject> m_deleteBtn;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::SceneObject> m_new;

    // Kept by value: every list reply rebuilds the role list.
    RoleItemData m_data;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<RoleItem> s_class;
    void Look(bool selected);
    bool m_hasData = false;
};

// The camera clip of a role's key; empty for any other key.
std::string RoleCameraClip(int key);

class ChoiceRole : public Engine::Behaviour {
public:
    void Init();
    void ChoieRole(RoleItem* item);
    void DeleteSuccess();
    void Hide();
    void SendIntoGame();
    void IntoOnClick();
    void DeleteOnClick();
    void BackOnClick();
    void LoginServerConnectSuccess();
    void PlayCameraAnim();
    // The delete confirmation's action for the selected role.
    void DeleteSelected();

    std::vector<Engine::Ref<RoleItem>> m_items;
    Engine::Ref<Engine::Animator> m_animation;
    Engine::Ref<Engine::UI::SpinByDrag> m_playerDragArea;
    Engine::Ref<Engine::UI::Label> m_Lv;
    Engine::Ref<Engine::UI::Label> m_RoleName;
    Engine::Ref<RoleItem> m_item;
    Engine::Ref<Engine::Animator> m_cameraAnim;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ChoiceRole> s_class;
    int SelectedKey() const;
};
