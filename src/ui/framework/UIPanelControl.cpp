/*
 * Drives the controller on a window layout's root: it registers the fields a layout can set,
 * caches the Panel component on creation and resets the root's scale to one on start. Show and
 * Hide both lead to JoinBoxPanel, and only when IsJoinPanel is set. With the default field values
 * neither of them adds a collider.
 */
#include "ui/framework/UIPanelControl.h"

#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

std::span<const std::string_view> EnumNames(ePanelBoxStyle) {
    static constexpr std::string_view names[] = {"NONE", "NormalBox", "BlackBox"};
    return names;
}

const Engine::ClassInfo<UIPanelControl> UIPanelControl::s_class =
    Engine::ClassInfo<UIPanelControl>("UIPanelControl")
        .Field("m_box", &UIPanelControl::m_box)
        .Field("IsJoinPanel", &UIPanelControl::IsJoinPanel)
        .Field("boxV", &UIPanelControl::boxV)
        .Field("boxC", &UIPanelControl::boxC);
ORRIN_BUILDS_ITSELF("UIPanelControl");

Engine::UI::Panel* UIPanelControl::GetUIPanel() const {
    return m_panel.Get();
}

void UIPanelControl::OnCreate() {
    m_panel = GetComponent<Engine::UI::Panel>();
}

void UIPanelControl::OnStart() {
    transform()->set_localScale(Engine::Vector3::One());
}

void UIPanelControl::Show() {
    if (IsJoinPanel)
        JoinBoxPanel(true);
}

void UIPanelControl::Hide() {
    if (IsJoinPanel)
        JoinBoxPanel(false);
}

void UIPanelControl::JoinBoxPanel(bool isopen) {
    if (m_box != ePanelBoxStyle::NormalBox && m_box != ePanelBoxStyle::BlackBox)
        return;
    // The collider itself records that the blocker exists. One already on the root, whatever put
    // it there, keeps its own size instead of taking boxV.
    if (!isopen || GetComponent<Engine::BoxCollider>())
        return;
    if (Engine::BoxCollider* box = Engine::UI::AddWidgetCollider(sceneObject()))
        box->set_size(boxV);
}
