/*
 * Loads the forge window's layout and passes tab requests to the ForgeCurrent found inside it. The
 * layout arrives through a callback, so a tab asked for earlier waits in This until InitOverAction
 * opens it.
 */
#include "equip/forge/UIForge.h"

#include <charconv>

#include "equip/forge/ForgeCurrent.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoHooks.h"

const Engine::ClassInfo<UIForge> UIForge::s_class = Engine::ClassInfo<UIForge>("UIForge");

void UIForge::OnStart() {
    sceneObject()->set_name(ResName);
    ResName = StoreReviewMgr::CheckUIForge(ResName);
    // The callback may run after the window is gone, so it holds a Ref and checks it instead of
    // using this.
    Engine::Ref<UIForge> self(this);
    LoadLayout(sceneObject()->name(), ResName, [self](bool ok, Engine::SceneObject* layout) {
        if (UIForge* window = self.Get())
            window->InitOverAction(ok, layout);
    });
}

void UIForge::InitOverAction(bool success, Engine::SceneObject* layout) {
    if (!success || !layout)
        return;
    ForgeCurrent* host = layout->GetComponentInChildren<ForgeCurrent>(true);
    forge = Engine::Ref<ForgeCurrent>(host);
    if (host)
        host->OpenThisPanel(This);
}

void UIForge::ShowThisPanel(int index) {
    if (ForgeCurrent* host = forge.Get())
        host->OpenThisPanel(index);
    else
        This = index;
}

void UIForge::SetCommand(const std::string& command) {
    int index = 0;
    const char* end = command.data() + command.size();
    const auto [ptr, ec] = std::from_chars(command.data(), end, index);
    // The whole text must be a number: "3" opens tab 3, while "3x", an empty command or an
    // overflowing number opens tab 1.
    ShowThisPanel(ec == std::errc() && ptr == end ? index : 1);
}

void UIForge::Show() {
    UIPanelBase::Show();
    // Showing a window whose layout is loaded returns it to tab 1, so a request for another tab
    // has to follow Show.
    if (ForgeCurrent* host = forge.Get())
        host->OpenThisPanel(1);
}

void UIForge::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
}

ORRIN_REGISTER {
    AutoHooks::OpenForgeTab().Set([](int tab) {
        if (UIForge* forge = UIManager::instance().OpenUI<UIForge>(ePanelShowStyle::CenterScaleBigNomal))
            forge->ShowThisPanel(tab);
    });
}
