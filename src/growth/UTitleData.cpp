/*
 * Asks the server to put on the castle-lord title if the role owns it and wears another or none.
 */
#include "growth/UTitleData.h"

#include "app/net/MapServer.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_320xx.pb.h"

void UTitleData::AutoEquipShaChengBaZhuTitle() {
    const std::int32_t title = GameHelpers::GetConstInt(eConstDefine::TitleShaChengBaZhu);
    if (title == 0 || !m_ownTitles.contains(title) || m_wearTitle == title)
        return;
    // m_wearTitle is not changed here; sending the request does not count as wearing.
    ProtoNetWorkMessage::c2gs_change_title request;
    request.set_title_id(title);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_title);
}
