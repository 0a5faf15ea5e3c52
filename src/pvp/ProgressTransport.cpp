/*
 * Runs the castle war's timed transport at an NPC as an exchange with the server. Pre asks for
 * permission, the reply handler starts the progress bar or records a refusal, and the bar's
 * callbacks report completion or a break. The state goes from Stop to Pre to Start and back, and
 * it decides which calls have an effect, so each way out must set Stop.
 */
#include "pvp/ProgressTransport.h"

#include <functional>
#include <string>

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"
#include "pvp/ProgressTransportProcesser.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/CombatHooks.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NPCBase.h"
#include "world/units/UnitHooks.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_newsabac_start_trans);

namespace {

constexpr int kChannelText = 303000009;

}  // namespace

void ProgressTransport::Pre(NPCTransport* transportNpc) {
    if (state != TransportState::Stop || !transportNpc)
        return;
    // A refused NPC is not asked again until Left is called for it, so staying near it does not
    // repeat the request; 0 means no refusal.
    if (m_refusedNpcId != 0 && transportNpc->Info().m_ID == m_refusedNpcId)
        return;
    npc = transportNpc;
    // Later messages use these copied ids, so they do not depend on npc still being valid.
    m_npcId = transportNpc->Info().m_ID;
    m_npcDataId = transportNpc->Info().m_configID;
    ProtoNetWorkMessage::c2gs_newsabac_start_trans msg;
    msg.set_npc_data_id(m_npcDataId);
    msg.set_npc_id(m_npcId);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_newsabac_start_trans);
    state = TransportState::Pre;
}

void ProgressTransport::ResetTransport() {
    // A refusal is recorded only while a request is pending.
    if (state == TransportState::Pre)
        m_refusedNpcId = m_npcId;
    state = TransportState::Stop;
}

void ProgressTransport::Left(const NPCTransport* transportNpc) {
    if (transportNpc && transportNpc->Info().m_ID == m_refusedNpcId)
        m_refusedNpcId = 0;
}

void ProgressTransport::BeginProgress(float transportTime) {
    time = transportTime;
    // The bar gets two callbacks: one reports completion, the other returns true when the
    // transport has been broken.
    std::function<void()> complete = [] { ProgressTransport::instance().SendCompleteMessage(); };
    std::function<bool()> check = [] { return ProgressTransport::instance().interrupt(); };
    UIEM::instance().OnEvent(UIEventEnum::ProgressPlay, complete, check, time,
                             GameHelpers::Language(kChannelText));
    state = TransportState::Start;
}

void ProgressTransport::SendCompleteMessage() {
    ProtoNetWorkMessage::c2gs_newsabac_trans_complete msg;
    msg.set_npc_data_id(m_npcDataId);
    msg.set_npc_id(m_npcId);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_newsabac_trans_complete);
    state = TransportState::Stop;
}

bool ProgressTransport::interrupt() {
    MainCharacter* main = MainCharacter::instance();
    const MainCharacterController* own = main ? main->m_control.Get() : nullptr;
    // The transport goes on only while the main character exists and is idle and no map is
    // preloading; otherwise the break is sent before true is returned.
    if (own && own->IsState(CharacterStateType::IDLE_STATE) && !SceneHelper::IsPreLoadingMap())
        return false;
    SendinterruptMsg();
    return true;
}

void ProgressTransport::SendinterruptMsg() {
    ProtoNetWorkMessage::c2gs_newsabac_trans_interrput msg;
    msg.set_npc_id(m_npcId);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_newsabac_trans_interrput);
    state = TransportState::Stop;
}

void ProgressTransport::Stop() {
    if (state != TransportState::Start)
        return;
    // This sets the state to Stop before ProgressClose goes out. A request still waiting in Pre
    // does not get this far.
    SendinterruptMsg();
    UIEM::instance().OnEvent(UIEventEnum::ProgressClose);
}

namespace NetWorkMessage {

void Processergs2c_newsabac_start_trans::process() {
    ProgressTransport& transport = ProgressTransport::instance();
    // Here 1 means granted, unlike the suit and apply replies, where 0 is success.
    if (m_ProtoObj->ret_code() == 1)
        transport.BeginProgress(3.0f);
    else
        transport.ResetTransport();
}

}  // namespace NetWorkMessage

// Being struck breaks a running transport, coming near an NPC asks for one, and leaving it lifts a
// refusal.
ORRIN_REGISTER {
    CombatHooks::OwnUnitStruck().Set([] { ProgressTransport::instance().Stop(); });
    UnitHooks::TransportNear().Set([](NPCTransport* npc) { ProgressTransport::instance().Pre(npc); });
    UnitHooks::TransportLeft().Set([](const NPCTransport* npc) { ProgressTransport::instance().Left(npc); });
}
