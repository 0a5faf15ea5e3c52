/*
 * Opens the tips of a wing piece and picks which buttons they show. ShowPiece puts the item in
 * UIWingMgr, where the inner WingGoodsTips view reads it, then passes a type on through SetCommand
 * and ShowThisPanel. While the view is not built, the type waits in This until the layout callback
 * applies it.
 */
#include "items/tips/UIWingGoodsTips.h"

#include <functional>
#include <utility>

#include "config/TableHelper.h"
#include "growth/wings/UIWingMgr.h"
#include "items/ItemHooks.h"
#include "items/tips/WingGoodsTips.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"

ORRIN_CLASS(UIWingGoodsTips, "UIWingGoodsTips");

UIWingGoodsTips* UIWingGoodsTips::ShowPiece(std::shared_ptr<Item> item, const std::string& command,
                                            bool showEdges) {
    UIWingMgr::instance().m_curShowItem = std::move(item);
    UIWingGoodsTips* window =
        UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // Comes after the opening because Show puts a built view back to type 1; the command then
    // replaces that.
    if (window)
        window->SetCommand(command);
    if (showEdges)
        if (UIRootInstrance* root = UIRootInstrance::instance())
            root->ShieldAllUI(true);
    return window;
}

WingGoodsTips* UIWingGoodsTips::tips() const {
    return m_tips.Get();
}

void UIWingGoodsTips::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* built) {
        if (!ok || !built)
            return;
        m_tips = built->GetComponentInChildren<WingGoodsTips>(true);
        if (WingGoodsTips* view = tips())
            view->ShowByType(This);
    });
}

void UIWingGoodsTips::Show() {
    UIPanelBase::Show();
    if (WingGoodsTips* view = tips())
        view->ShowByType(1);
}

void UIWingGoodsTips::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
}

void UIWingGoodsTips::SetCommand(const std::string& command) {
    std::int32_t type = 1;
    // A failed parse may have written to the variable, so 1 is set again.
    if (!TableHelper::TryParseInt32(command, type))
        type = 1;
    ShowThisPanel(type);
}

void UIWingGoodsTips::ShowThisPanel(std::int32_t index) {
    if (WingGoodsTips* view = tips())
        view->ShowByType(index);
    else
        This = index;
}

ORRIN_REGISTER {
    ItemHooks::ShowWingPieceTips().Set([](std::shared_ptr<Item> item, bool showEdges) {
        // Type 4 matches no case in SetBtnState, so this piece shows without action buttons.
        UIWingGoodsTips::ShowPiece(std::move(item), "4", showEdges);
    });
}
