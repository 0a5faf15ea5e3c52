/*
 * Loads the chat window's layout, places the window on the left and drives the chat body through
 * broadcast events. An item to insert may arrive before the layout does; it then waits in
 * m_insertItem until InstantiateComplete has sent Chat_Show and Chat_Init. Showing the window
 * again sends the same two events.
 */
#include "social/UIChat.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "social/PlayerViewSources.h"
#include "social/UIPlayerInfo.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"

const Engine::ClassInfo<UIChat> UIChat::s_class = Engine::ClassInfo<UIChat>("UIChat");

void UIChat::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* layout) { InstantiateComplete(ok, layout); });
}

void UIChat::InstantiateComplete(bool success, Engine::SceneObject* layout) {
    Engine::Vector3 p = transform()->localPosition();
    p.z -= 1000;
    transform()->set_localPosition(p);
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Left, true);
    if (!success)
        return;
    if (transform()->childCount() > 0)
        transform()->GetChild(0)->set_localScale(Engine::Vector3::One());
    (void)layout;
    UICBE::instance().OnEvent(ChatBroadcast::Chat_Show);
    UICBE::instance().OnEvent(ChatBroadcast::Chat_Init);
    // Sent after Chat_Init, so the body is initialised first. The member is emptied before the
    // event, so the item is not inserted twice.
    if (m_insertItem) {
        std::shared_ptr<Item> item = std::move(m_insertItem);
        m_insertItem.reset();
        UICBE::instance().OnEvent(ChatBroadcast::Chat_InsertItem, item);
    }
    // Not reached when loading failed, so SetInsertItem goes on storing items instead of sending
    // them.
    m_loaded = true;
}

void UIChat::SetInsertItem(std::shared_ptr<Item> item) {
    if (m_loaded)
        UICBE::instance().OnEvent(ChatBroadcast::Chat_InsertItem, std::move(item));
    else
        m_insertItem = std::move(item);
}

void UIChat::Show() {
    transform()->set_localPosition({0, 0, -1000});
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Left, true);
    sceneObject()->set_active(true);
    UIPanelBase::Show();
    UICBE::instance().OnEvent(ChatBroadcast::Chat_Show);
    UICBE::instance().OnEvent(ChatBroadcast::Chat_Init);
}

void UIChat::Hide() {
    UIPanelBase::Hide();
}

ORRIN_REGISTER {
    PlayerViewSources::Close().Set(eBeforeSeeType::Chat_See, [] { UIManager::instance().CloseUI<UIChat>(); });
    PlayerViewSources::ReturnTo().Set(eBeforeSeeType::Chat_See,
                                      [] { UIManager::instance().PushRelevan<UIPlayerInfo, UIChat>(); });
}
