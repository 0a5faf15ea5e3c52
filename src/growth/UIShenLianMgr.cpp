/*
 * Serves the refine-copy data from the stored reply where there is one, and otherwise asks the
 * server. The open check reads constant row 176 and ignores its tips flag.
 */
#include "growth/UIShenLianMgr.h"

#include "app/net/MapServer.h"
#include "growth/ConstOpenCheck.h"
#include "ui/framework/UIEventManager.h"

bool UIShenLianMgr::CheckIsShenLianOpen(bool isNeedTips) const {
    (void)isNeedTips;
    return Growth::OpenByConstRow(176);
}

void UIShenLianMgr::DoSkyData() {
    // Held data is announced at once without a new request; until a reply is stored, each call
    // sends another one.
    if (m_skyData) {
        UIEM::instance().OnEvent(UIEventEnum::SL_SkyDataFresh);
        return;
    }
    const ProtoNetWorkMessage::c2gs_refine_copy_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_refine_copy_info);
}
