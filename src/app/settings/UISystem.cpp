/*
 * Opens the settings window and tells it which page to show. LoadLayout reports through a
 * callback, so ShowType always stores the page but sends it to the hub only once m_init is set; an
 * earlier request is sent when loading ends.
 */
#include "app/settings/UISystem.h"

#include "core/Hooks.h"
#include "login/StoreReviewMgr.h"
#include "ui/framework/AppWindows.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"

const Engine::ClassInfo<UISystem> UISystem::s_class = Engine::ClassInfo<UISystem>("UISystem");

void UISystem::OnStart() {
    // The object takes the name held before CheckSystem, which may return a different layout name.
    sceneObject()->set_name(ResName);
    ResName = StoreReviewMgr::CheckSystem(ResName);
    LoadLayout(sceneObject()->name(), ResName, [this](bool ok, Engine::SceneObject*) {
        if (!ok)
            return;
        m_init = true;
        // Show must come first: SystemPanel answers it by selecting the base page, and the second
        // event then selects the stored page. In reverse order the base page would win.
        UISSBE::instance().OnEvent(SettingBroadcast::Show);
        UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, m_showType);
    });
}

void UISystem::Show() {
    UIPanelBase::Show();
    UISSBE::instance().OnEvent(SettingBroadcast::Show);
}

void UISystem::Hide() {
    UIPanelBase::Hide();
    UISSBE::instance().OnEvent(SettingBroadcast::Hide);
}

void UISystem::ShowType(SettingBtnType type) {
    m_showType = type;
    if (m_init)
        UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, type);
}

ORRIN_REGISTER {
    AppWindows::OpenSettings().Set([](SettingBtnType page) {
        if (UISystem* settings =
                UIManager::instance().OpenUI<UISystem>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            settings->ShowType(page);
    });
}
