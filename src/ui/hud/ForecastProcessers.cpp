/*
 * Applies the server's two forecast messages to ForecastDataMgr first and then raises UI events,
 * so that listeners read data that is already up to date.
 */
#include "ui/hud/ForecastProcessers.h"

#include <string>

#include "core/Finder.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/ForecastDataMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_foreshow_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_foreshow_award);

namespace NetWorkMessage {

void Processergs2c_get_foreshow_info::process() {
    ForecastDataMgr::instance().InitWithMsg(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::OnForceRefreshForecastSys);
}

void Processergs2c_get_foreshow_award::process() {
    UIEventManager& ui = UIEM::instance();
    // Any code but 1 ends here: the forecast state stays as it was and no refresh is raised.
    if (m_ProtoObj->ret_code() != 1) {
        ui.OnEvent(UIEventEnum::NewMessage, std::string("条件不足,领取失败"));
        return;
    }
    // Set before both events, so their handlers already find the forecast complete.
    ForecastDataMgr::instance().SetCurForecastState(ForecastData::EForecastState::e_fs_complete);
    ui.OnEvent(UIEventEnum::OnReceiveForecastRewardSuc, m_ProtoObj->foreshow_id());
    ui.OnEvent(UIEventEnum::OnForceRefreshForecastSys);
}

}  // namespace NetWorkMessage
