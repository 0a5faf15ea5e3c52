/*
 * Loads the forge window's layout on start and turns a text command into a tab number.
 */
#include "equip/UIForge.h"

#include "config/TableHelper.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIForge> UIForge::s_class = Engine::ClassInfo<UIForge>("UIForge");

void UIForge::OnStart() {
    LoadLayout(ResName, StoreReviewMgr::CheckUIForge(ResName));
}

void UIForge::SetCommand(const std::string& Command) {
    std::int32_t tab = 1;
    // Set again after a failed parse, so the default does not depend on what the parser left in
    // tab.
    if (!TableHelper::TryParseInt32(Command, tab))
        tab = 1;
    switch (tab) {
        case 1:
        case 8:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
            ShowThisPanel(tab);
            break;
        // Another number, such as 2, leaves the remembered tab as it was.
        default:
            break;
    }
}
