/*
 * Opens the scrolling notice windows and tells their strips when to take queued texts. The windows
 * hold no text themselves: a notice goes into MarqueeData, and a flush event announces that there
 * may be something to show. A flush raised while a layout is still loading can come too early for
 * the strip, so the load callback raises one again.
 */
#include "ui/hud/UIMarquee.h"

#include "helpers/HelperHooks.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MarqueeData.h"

const Engine::ClassInfo<UIMarquee> UIMarquee::s_class = Engine::ClassInfo<UIMarquee>("UIMarquee");
const Engine::ClassInfo<UIMarqueeDaLaBa> UIMarqueeDaLaBa::s_class =
    Engine::ClassInfo<UIMarqueeDaLaBa>("UIMarqueeDaLaBa");
const Engine::ClassInfo<UIMarqueeOther> UIMarqueeOther::s_class =
    Engine::ClassInfo<UIMarqueeOther>("UIMarqueeOther");

void UIMarquee::OnStart() {
    // Review builds show no scrolling notices.
    if (StoreReviewMgr::IsInReview)
        return;
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* layout) { InstantiateComplete(ok, layout); });
}

void UIMarquee::InstantiateComplete(bool success, Engine::SceneObject*) {
    if (success)
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);
}

void UIMarqueeDaLaBa::OnStart() {
    if (StoreReviewMgr::IsInReview)
        return;
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* layout) { InstantiateComplete(ok, layout); });
}

void UIMarqueeDaLaBa::InstantiateComplete(bool, Engine::SceneObject*) {
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HornFlush);
}

void UIMarqueeOther::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* layout) { InstantiateComplete(ok, layout); });
}

void UIMarqueeOther::InstantiateComplete(bool success, Engine::SceneObject*) {
    if (success)
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush);
}

ORRIN_REGISTER {
    HelperHooks::ShowMarquee().Set([](const std::string& str) {
        // Pushed before the window is looked up or opened, so whichever flush comes first, the one
        // below or the one from a finished load, the text is already queued.
        MarqueeData::instance().Push(str);
        UIManager& ui = UIManager::instance();
        if (!ui.GetUI<UIMarquee>())
            ui.OpenUI<UIMarquee>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);
    });
}
