/*
 * Sets up the window when it starts and again whenever it is shown, joining it to the UI root on
 * the left. Chat_MiniSet goes out after each, but OnStart holds it back until the layout has
 * loaded.
 */
#include "social/ChatMinWnd.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIRootInstrance.h"

const Engine::ClassInfo<ChatMinWnd> ChatMinWnd::s_class = Engine::ClassInfo<ChatMinWnd>("ChatMinWnd");

void ChatMinWnd::OnStart() {
    Engine::Vector3 p = transform()->localPosition();
    p.z -= 1000;
    transform()->set_localPosition(p);
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Left, true);
    // Broadcasting straight after this call could reach listeners before the layout's content
    // exists.
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UICBE::instance().OnEvent(ChatBroadcast::Chat_MiniSet);
    });
}

void ChatMinWnd::Show() {
    sceneObject()->set_active(true);
    UIPanelBase::Show();
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Left, true);
    UICBE::instance().OnEvent(ChatBroadcast::Chat_MiniSet);
}
