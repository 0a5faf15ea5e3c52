/*
 * Loads the chat's item picker, opens the bag grid in it and wires the taps that close it. The
 * layout arrives later than the window, so ShowPackage stores the wanted menu in GameHelpers while
 * there is no panel, and Loaded opens the panel with that stored menu.
 */
#include "items/windows/UIPackage.h"

#include <string>

#include "helpers/GameHelpers.h"
#include "items/windows/characterEquipPanel.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<UIPackage> UIPackage::s_class = Engine::ClassInfo<UIPackage>("UIPackage");

namespace {
constexpr float kWideScreenShift = 60;
}  // namespace

// The load can end after the window is gone, so the callback holds a Ref and tests it instead of
// using `this`.
void UIPackage::OnStart() {
    Engine::Ref<UIPackage> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* layout) {
        if (UIPackage* window = self.Get())
            window->Loaded(ok, layout);
    });
}

void UIPackage::Loaded(bool ok, Engine::SceneObject*) {
    if (!ok)
        return;
    // The paths below start at the layout's clone under this window, "UIPackage(Clone)".
    const std::string root = std::string(Name) + "(Clone)";
    if (Engine::Transform* panel = transform()->Find(root + "/PackagePanel")) {
        m_equipPanel = panel->sceneObject()->GetComponent<characterEquipPanel>();
        // On a screen wider than 2.1 : 1 the HUD's top row reaches further left, its notice under it
        // beside the chat: the picker stands right of that notice.
        const Engine::Device& device = Engine::Device::Instance();
        // 2400 x 1080 is wider than 2.1 * 1080 = 2268 and moves the panel by 60; 1920 x 1080 does
        // not. A height of 0 is ruled out first, as any width would pass against it.
        if (device.ScreenHeight() > 0 &&
            device.ScreenWidth() > 2.1f * static_cast<float>(device.ScreenHeight())) {
            const Engine::Vector3 at = panel->localPosition();
            panel->set_localPosition({at.x + kWideScreenShift, at.y, at.z});
        }
    }
    if (characterEquipPanel* panel = m_equipPanel.Get())
        panel->OnShow(GameHelpers::instance().CURRENT_PACKAGELEFT);
    SetPackage();
    Engine::Ref<UIPackage> self(this);
    const auto close = [self](Engine::SceneObject*) {
        UIPackage* window = self.Get();
        if (!window)
            return;
        // The panel is hidden and the chat told before CloseUI, while the window still stands.
        if (characterEquipPanel* panel = window->m_equipPanel.Get())
            panel->OnHide();
        UICBE::instance().OnEvent(ChatBroadcast::Chat_LeaveItem);
        UIManager::instance().CloseUI<UIPackage>();
    };
    if (Engine::Transform* back = transform()->Find(root))
        Engine::UI::EventListener::Get(back->sceneObject())->onClick = close;
    // The picker's own close does what a tap beside it does.
    if (Engine::Transform* button = transform()->Find(root + "/PackagePanel/Close"))
        Engine::UI::EventListener::Get(button->sceneObject())->onClick = close;
}

// Only the chat menu moves the window; with another menu its position stays as it is.
void UIPackage::SetPackage() {
    if (GameHelpers::instance().CURRENT_PACKAGELEFT == ePackageLeftMenu::Menu_Chat)
        transform()->set_localPosition({1, 1, 1});
}

void UIPackage::ShowPackage(ePackageLeftMenu menu) {
    if (characterEquipPanel* panel = m_equipPanel.Get()) {
        panel->OnShow(menu);
        SetPackage();
        return;
    }
    GameHelpers::instance().CURRENT_PACKAGELEFT = menu;
}
