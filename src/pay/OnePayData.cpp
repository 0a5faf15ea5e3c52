/*
 * Keeps the one-yuan purchase state and turns each new value into UI events for the window, the
 * HUD button and its grid; at 2 it also closes the window.
 */
#include "pay/OnePayData.h"

#include "pay/UIOnePay.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

void OnePayData::set_Bought(std::int32_t value) {
    // Stored before the events go out, because the listeners read Bought() back.
    m_nBought = value;
    auto& ui = UIEM::instance();
    switch (value) {
        case 0:
            ui.OnEvent(UIEventEnum::CloseOnePayButton);
            break;
        case 1:
            ui.OnEvent(UIEventEnum::OnePayShow);
            break;
        case 2:
            ui.OnEvent(UIEventEnum::Ref_Grid, 0);
            ui.OnEvent(UIEventEnum::CloseOnePayButton);
            UIManager::instance().CloseUI<UIOnePay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            break;
        default:
            break;
    }
}
