#include "pvp/ProgressTransport.h"

#include "app/net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"

void ProgressTransport::Stop() {
    if (m_state != State::Start)
        return;
    m_state = State::None;
    ProtoNetWorkMessage::c2gs_newsabac_trans_interrput msg;
    msg.set_npc_id(m_npcId);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_newsabac_trans_interrput);
    UIEM::instance().OnEvent(UIEventEnum::ProgressClose);
}
