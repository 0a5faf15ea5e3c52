/*
 * Opens the castle-war window and reconciles the loaded layout with a tab command that may come
 * before it: the command waits in m_commond until InitOver finds the panel.
 */
#include "pvp/UINewShaBaKe.h"

#include "platform/SceneObject.h"
#include "pvp/NewShaBaKe.h"
#include "pvp/NewShaBaKeManager.h"

const Engine::ClassInfo<UINewShaBaKe> UINewShaBaKe::s_class = Engine::ClassInfo<UINewShaBaKe>("UINewShaBaKe");

void UINewShaBaKe::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* obj) { InitOver(ok, obj); });
}

void UINewShaBaKe::InitOver(bool ok, Engine::SceneObject* obj) {
    if (!ok)
        return;
    NewShaBaKeManager::instance().SendOpenMsg();
    meshInited = true;
    Engine::SceneObject* root = obj ? obj : sceneObject();
    m_sbkPanel = root->GetComponentInChildren<NewShaBaKe>(true);
    if (m_commond.empty()) {
        if (NewShaBaKe* panel = m_sbkPanel.Get())
            panel->OnClickTab1();
        return;
    }
    // SetCommand stores its argument in m_commond again, hence the separate copy and the second
    // clearing.
    const std::string command = m_commond;
    m_commond.clear();
    SetCommand(command);
    m_commond.clear();
}

void UINewShaBaKe::Show() {
    // Before the layout has loaded, InitOver sends this message itself, so showing early does not
    // send it too.
    if (meshInited)
        NewShaBaKeManager::instance().SendOpenMsg();
    UIPanelBase::Show();
}

void UINewShaBaKe::SetCommand(const std::string& command) {
    UIPanelBase::SetCommand(command);
    m_commond = command;
    NewShaBaKe* panel = m_sbkPanel.Get();
    if (!panel)
        return;
    if (command == "1")
        panel->OnClickTab1();
    else if (command == "2")
        panel->OnClickTab2();
}
