/*
 * Opens the handbook panel and passes a requested tab to its content through wuHunMgr's
 * equipHandBookType and the EquipHandBookShow event. A command given before the layout is up is
 * kept in m_command, and MeshInitOver sends it again once loading has succeeded.
 */
#include "equip/suits/UIEquipHandbook.h"

#include <functional>

#include "core/Hooks.h"
#include "growth/GrowthHooks.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<UIEquipHandbook> UIEquipHandbook::s_class = Engine::ClassInfo<UIEquipHandbook>(Name);

ORRIN_REGISTER {
    GrowthHooks::ShowSoulsInHandbook().Set([] {
        if (UIEquipHandbook* handbook = UIManager::instance().OpenUI<UIEquipHandbook>(
                ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
            handbook->SetCommand("3");
    });
}

void UIEquipHandbook::OnStart() {
    Engine::Ref<UIEquipHandbook> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* layout) {
        // The panel may be gone by the time the layout arrives; the reference then yields null and
        // the result is dropped.
        if (UIEquipHandbook* window = self.Get())
            window->MeshInitOver(ok, layout);
    });
}

void UIEquipHandbook::MeshInitOver(bool ok, Engine::SceneObject* layout) {
    (void)layout;
    isInitOver = ok;
    if (!ok)
        return;
    if (m_command.empty()) {
        UIEM::instance().OnEvent(UIEventEnum::EquipHandBookShow);
        return;
    }
    // The argument is m_command itself and SetCommand stores it again, so the clearing has to come
    // afterwards.
    SetCommand(m_command);
    m_command.clear();
}

void UIEquipHandbook::SetCommand(const std::string& command) {
    m_command = command;
    if (command == "2" || command == "3" || command == "4") {
        // The digit becomes the page number, so "3" gives 3; it must be set before the event,
        // whose handler reads it.
        wuHunMgr::instance().equipHandBookType = command[0] - '0';
        UIEM::instance().OnEvent(UIEventEnum::EquipHandBookShow);
    }
}

void UIEquipHandbook::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
}
