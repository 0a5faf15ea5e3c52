/*
 * Queues summon calls and puts them to the player one at a time in a dialog with two answers. Add
 * stores a call and raises a notice, UpdateTime ages the calls and drops those that reach
 * kCallLife, and Show opens the oldest. m_currentMsg marks the call on display and keeps a second
 * dialog from opening until an answer or expiry clears it.
 */
#include "social/AcrossCloudArrowManager.h"

#include <algorithm>

#include "config/tables/MapsWorld.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/Time.h"
#include "platform/ui/Markup.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

void CloseDialog() {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

}  // namespace

void AcrossCloudArrowManager::Init() {
    m_Msgs.clear();
    m_currentMsg.reset();
    m_inited = true;
}

void AcrossCloudArrowManager::Add(const ProtoNetWorkMessage::gs2c_arrow_msg& msg) {
    auto data = std::make_shared<ArrowData>();
    data->m_msg = msg;
    m_Msgs.push_back(std::move(data));
    UIEM::instance().OnEvent(
        UIEventEnum::AddNewTips,
        std::make_shared<NewTipsData>(NewTipsType::Tips_AccrossCloudArrow, 1, NewTipsKey(std::int32_t{0})));
}

void AcrossCloudArrowManager::UpdateTime() {
    if (m_Msgs.empty())
        return;
    const float step = Engine::Time::fixedStep();
    // Collected first and removed afterwards, because RemoveData erases from the vector this loop
    // walks.
    std::vector<std::shared_ptr<ArrowData>> expired;
    for (const std::shared_ptr<ArrowData>& call : m_Msgs) {
        // Counts in fixed steps, so this must run once per step: at 0.02 s a call expires after
        // about 1500 runs.
        call->m_time += step;
        if (call->m_time >= kCallLife)
            expired.push_back(call);
    }
    for (const std::shared_ptr<ArrowData>& call : expired) {
        if (call == m_currentMsg) {
            m_currentMsg.reset();
            CloseDialog();
        } else {
            UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, NewTipsType::Tips_AccrossCloudArrow);
        }
        RemoveData(call);
    }
}

void AcrossCloudArrowManager::RemoveData(const std::shared_ptr<ArrowData>& data) {
    // Compares pointers, not contents, so two calls from one player stay separate.
    std::erase(m_Msgs, data);
}

void AcrossCloudArrowManager::Show() {
    if (m_Msgs.empty() || m_currentMsg)
        return;
    // Add appends at the back, so the front is the call that has waited longest.
    std::shared_ptr<ArrowData> call = m_Msgs.front();
    m_currentMsg = call;
    const MapDef* map = MapDefManagerInstance::instance().GetDataByID(call->m_msg.map_data_id());
    // A map without a row still names the caller.
    const std::string mapName =
        map ? GameHelpers::Language(map->m_mapName) : std::to_string(call->m_msg.map_data_id());
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The buttons hold the call weakly: once it has expired and left the queue, lock gives null
    // and no response is sent.
    const std::weak_ptr<ArrowData> weak = call;
    hint->SetHint(
        HintType::Both | HintType::Text,
        Format(GameHelpers::Language(300002007), mapName,
               Engine::UI::EscapeMarkup(call->m_msg.player_name())),
        GameHelpers::Language(70001),
        [weak] {
            AcrossCloudArrowManager& self = AcrossCloudArrowManager::instance();
            if (std::shared_ptr<ArrowData> c = weak.lock()) {
                ProtoNetWorkMessage::c2gs_respond_arrow request;
                request.set_player_id(c->m_msg.player_id());
                MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_respond_arrow);
                self.RemoveData(c);
            }
            // Clearing this lets Show open the next call.
            self.m_currentMsg.reset();
            UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
            CloseDialog();
        },
        GameHelpers::Language(70002),
        [weak] {
            // Declining drops the call here and sends nothing to the server.
            CloseDialog();
            AcrossCloudArrowManager& self = AcrossCloudArrowManager::instance();
            if (std::shared_ptr<ArrowData> c = weak.lock())
                self.RemoveData(c);
            self.m_currentMsg.reset();
        });
}
