/*
 * Opens the mall window on a chosen tab, including when the choice arrives before the layout has
 * loaded. Show and SetCommand raise Mall_Open, which UIMallControl hears only once it has been
 * created, so MeshInitOver raises it again after loading. The two registrations at the end let the
 * map and the flying shoes' hint open the window.
 */
#include "shop/UIMall.h"

#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"
#include "shop/UIMallControl.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/UIMap.h"

ORRIN_CLASS(UIMall, "UIMall");

void UIMall::OnStart() {
    // Only the resource may be swapped here; Name stays the key under which the window is loaded.
    ResName = StoreReviewMgr::CheckMall(ResName);
    Engine::Ref<UIMall> self(this);
    LoadLayout(Name, ResName, [self](bool ok, Engine::SceneObject*) {
        if (UIMall* mall = self.Get())
            mall->MeshInitOver(ok);
    });
}

void UIMall::MeshInitOver(bool ok) {
    if (!ok)
        return;
    // "2" means no command is waiting. A real command "2" is not replayed, but SetCommand has
    // already put it in m_type, so the event below still opens it.
    if (lastJoin != "2") {
        SetCommand(lastJoin);
        // Must follow SetCommand, which writes the command back into lastJoin.
        lastJoin = "2";
    }
    UIEM::instance().OnEvent<MallType>(UIEventEnum::Mall_Open, m_type);
}

void UIMall::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent<MallType>(UIEventEnum::Mall_Open, m_type);
}

void UIMall::Hide() {
    UIPanelBase::Hide();
}

void UIMall::SetCommand(const std::string& command) {
    lastJoin = command;
    std::int32_t type = 0;
    // Callers pass decimal mall types only; anything else opens the fallback tab.
    if (!TableHelper::TryParseInt32(command, type))
        type = 0;
    m_type = static_cast<MallType>(type);
    UIMallControl::m_currentSelect = m_type;
    UIEM::instance().OnEvent<MallType>(UIEventEnum::Mall_Open, m_type);
}

ORRIN_REGISTER {
    SceneHooks::OpenMallOverMap().Set([] {
        UIManager& ui = UIManager::instance();
        ui.OpenUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ui.PushRelevan<UIMall, UIMap>();
    });
}

ORRIN_REGISTER {
    HelperHooks::OfferFlyingShoes().Set([] {
        static const UICommonHint::Action close = [] {
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        };
        static const UICommonHint::Action toMall = [] {
            // The hint is closed before the mall opens, so it does not stay up beside it.
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            UIManager::instance().OpenUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        };
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(10061),
                          GameHelpers::Language(70002), close, GameHelpers::Language(300202001), toMall);
    });
}
