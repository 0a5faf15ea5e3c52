/*
 * Runs the auction window and asks the server for its data at every opening. Show sends three
 * requests and then shows the panel without waiting for replies; Hide closes it and raises
 * BottomBtns. Opening comes through the NPC service hook registered at the end, and IsShown lets
 * other code ask whether the window is really visible.
 */
#include "shop/UIActionHouse.h"

#include <functional>

#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_324xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/units/UnitHooks.h"

const Engine::ClassInfo<UIActionHouse> UIActionHouse::s_class =
    Engine::ClassInfo<UIActionHouse>("UIActionHouse");

void UIActionHouse::OnStart() {
    // The layout goes by Name, "UIAuctionHouse", which is spelled differently from the registered
    // class name "UIActionHouse".
    LoadLayout(Name, Name);
}

void UIActionHouse::Show() {
    SendMessage();
    UIPanelBase::Show();
}

void UIActionHouse::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
}

bool UIActionHouse::IsShown() {
    // Tested first, so asking before the UI manager exists answers false without calling
    // instance().
    if (!UIManager::HasInstance())
        return false;
    const UIActionHouse* window = UIManager::instance().GetUI<UIActionHouse>();
    const Engine::SceneObject* o = window ? window->sceneObject() : nullptr;
    // The show flag alone is not enough: a window under an inactive parent also counts as not
    // shown.
    return window && window->m_isShow && o && o->activeInHierarchy();
}

void UIActionHouse::SendMessage() {
    namespace P = ProtoNetWorkMessage;
    MapServer& server = MapServer::instance();
    P::c2gs_auction_open open;
    server.Send(&open, P::GameCode::cmd_c2gs_auction_open);
    // Without the quota the consignment tab refuses every listing, so it comes with each opening.
    P::c2gs_bt_auction_config config;
    server.Send(&config, P::GameCode::cmd_c2gs_bt_auction_config);
    P::c2gs_bt_auction_info info;
    server.Send(&info, P::GameCode::cmd_c2gs_bt_auction_info);
}

ORRIN_REGISTER {
    UnitHooks::NpcService().Set(54, [] {
        UIManager::instance().OpenUI<UIActionHouse>(ePanelShowStyle::CenterScaleBigNomal,
                                                    EUICameraType::Normal);
    });
}
