/*
 * Runs the carriage escort from the client's side: asks the server for its state, requests an
 * escort, waits in the queue, travels to the start or end NPC and handles the reward reply.
 * Replies come in through the three handlers at the end, which pass them to the CarriageManager
 * singleton. m_CarriageState decides what a click does and is announced to the button and the task
 * list when a reply sets it. The map and both escort points come from one constant,
 * CarriageStartEndPos, read as a number for the map and as text for the points.
 */
#include <charconv>
#include <string_view>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/Instances.h"
#include "config/tables/PaymentShops.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "core/WrapInt.h"
#include "core/audio/AudioManager.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "net/MapServer.h"
#include "pay/VIPHelper.h"
#include "platform/Behaviour.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "pvp/CarriageProcessers.h"
#include "pvp/UICarriage.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/model/TaskPath.h"
#include "tasks/npc/UINpcTalk.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIPopup.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_yabiaoinfo_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_req_yabiao_ret);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_req_yabiao_prize_ret);

namespace {

void Floating(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void Floating(int id) {
    Floating(GameHelpers::Language(id));
}

void CloseCarriage() {
    UIManager::instance().CloseUI<UICarriage>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using HintWindow::CloseHint;

// The button receives the state in the event, while the task list is only told which task to
// refresh.
void AnnounceState(eCarriageState state) {
    UIEM::instance().OnEvent(UIEventEnum::CarriageButtonStateChange, state);
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, CarriageManager::kEscortTaskId);
}

// from_chars does not skip blanks, so leading spaces are removed first. Text that is no number
// leaves 0, and anything after the number is ignored: " 12.5x" gives 12.5.
float Number(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ')
        piece.remove_prefix(1);
    float v = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), v);
    return v;
}

}  // namespace

Engine::Vector3 CarriageManager::EscortPoint(int idx) {
    // Kept in a local because the pieces are views into it. With "10,20;30,40", index 1 gives x 30
    // and z 40 at the fixed height.
    const std::string text = GameHelpers::GetConstString(eConstDefine::CarriageStartEndPos);
    const std::vector<std::string_view> points = SplitCell(text, ';');
    // Both points must be present, even when only the first is wanted. Any failure returns the
    // zero vector, which callers cannot tell from a real point at the origin.
    if (points.size() < 2 || idx < 0 || static_cast<std::size_t>(idx) >= points.size())
        return {};
    const std::vector<std::string_view> xz = SplitCell(points[static_cast<std::size_t>(idx)], ',');
    if (xz.size() < 2)
        return {};
    return Engine::Vector3(Number(xz[0]), kPointHeight, Number(xz[1]));
}

std::int32_t CarriageManager::EscortsTotal() {
    const VipDef* vip =
        VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(GameHelpers::playerData().m_vipLevel));
    // A VIP level without a table row adds nothing: a base of 3 gives 3, and 5 with an m_convoy of
    // 2.
    return GameHelpers::GetConstInt(eConstDefine::CarriageTimes) + (vip ? vip->m_convoy : 0);
}

std::int32_t CarriageManager::EscortsLeft() const {
    // Subtracted in 64 bits, then clamped. More escorts done than allowed gives a negative number,
    // so callers should test for less than 1 and not for 0.
    return ClampInt32(std::int64_t{EscortsTotal()} - TodayEscortCarriageTimes);
}

std::int32_t CarriageManager::GetCarriageMapID() {
    // Zero stands for not read yet; once a nonzero id is found, the constant is not read again.
    if (m_TempCarriageMapID == 0)
        m_TempCarriageMapID = GameHelpers::GetConstInt(eConstDefine::CarriageStartEndPos);
    return m_TempCarriageMapID;
}

void CarriageManager::RequestCarriageInfo(std::function<void(std::int32_t)> callback) {
    // There is one slot: a second request before the reply replaces the first caller's callback.
    mCallback = std::move(callback);
    const ProtoNetWorkMessage::c2gs_yabiaoinfo request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_yabiaoinfo);
}

void CarriageManager::RequestEscortCarriage(yabiao_Type type) {
    // Remembered because the reply does not have to name the type: refusal 2 picks its text from
    // this value.
    chooseCarriageType = type;
    ProtoNetWorkMessage::c2gs_req_yabiao request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_req_yabiao);
}

void CarriageManager::RequestGetCarriageReward() {
    const ProtoNetWorkMessage::c2gs_req_yabiao_prize request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_req_yabiao_prize);
}

void CarriageManager::SetEscortCarriageTimes(const ProtoNetWorkMessage::gs2c_yabiaoinfo_ret& msg) {
    TodayEscortCarriageTimes = msg.finishnum();
    m_CarriageId = msg.carid();
    m_TempCarriagePos =
        Engine::Vector3(static_cast<float>(msg.posx()), kPointHeight, static_cast<float>(msg.posy()));
    if (mCallback) {
        // A copy: the callback may ask again and so replace itself.
        const auto callback = mCallback;
        // The count, carriage id and position are already new here, but m_CarriageState still
        // holds the old value. The callback stays stored, so a later info reply calls it again.
        callback(TodayEscortCarriageTimes);
    }
    // A nonzero state is the type of the running escort; its phase comes separately in carstate.
    if (msg.state() != 0) {
        chooseCarriageType = static_cast<yabiao_Type>(msg.state());
        m_CarriageState = static_cast<eCarriageState>(msg.carstate());
        // Acts on m_CarriageState, so it has to follow the assignment above. An info reply during
        // an escort thus resumes the trip without a click.
        EscortCarriageOnClick();
        if (m_CarriageState == eCarriageState::End) {
            UIPopup::Popup popup;
            popup.content = GameHelpers::Language(301900029);
            UIEM::instance().OnEvent(UIEventEnum::NewPopup, popup);
            GameHelpers::SendSystemMsg(GameHelpers::Language(301900029));
        }
    } else {
        m_CarriageState = eCarriageState::None;
    }
    // Announced last, once either branch has settled the state.
    AnnounceState(m_CarriageState);
}

void CarriageManager::ReceiveEscortCarriage(const ProtoNetWorkMessage::gs2c_req_yabiao_ret& msg) {
    CloseCarriage();
    switch (msg.result()) {
        case 0: {
            m_WaitNum = msg.waitnum();
            // No one ahead: the start notice is shown at once and no queue timer is needed.
            if (msg.waitnum() < 1) {
                Floating(301900022);
                break;
            }
            TimeTaskManager& timers = TimeTaskManager::instance();
            // Drops the timer of an earlier request; two running together would count the queue
            // down twice as fast.
            timers.RemoveTask(m_Task);
            m_Task = timers.AddTask(
                [](const std::any&) {
                    // The timer can outlast the manager, and this check keeps a late tick from
                    // creating it anew.
                    if (CarriageManager::HasInstance())
                        CarriageManager::instance().EscortCarriageInLine();
                },
                0, kQueueSeconds, {});
            CloseCarriage();
            break;
        }
        case 1:
            Floating(301900011);
            break;
        case 2:
            // Only these two types have a text; another type shows nothing.
            if (chooseCarriageType == yabiao_Type::yabiao_Normal)
                Floating(70158);
            else if (chooseCarriageType == yabiao_Type::yabiao_Senior)
                Floating(70159);
            break;
        case 3:
            Floating(301900018);
            break;
        case 4:
            Floating(301900013);
            break;
        case 5:
            Floating(301900014);
            break;
        default:
            Floating(301900015);
            break;
    }
}

void CarriageManager::EscortCarriageInLine() {
    // Each tick shows the current number and then steps it down. The first tick that finds it
    // below 1 shows the start notice and ends the timer.
    if (m_WaitNum < 1) {
        Floating(301900022);
        TimeTaskManager::instance().RemoveTask(m_Task);
        // The handle is emptied along with the task, so it does not go on naming a removed one.
        m_Task.reset();
    } else {
        Floating(Format(GameHelpers::Language(301900021), m_WaitNum));
    }
    m_WaitNum = StepDown(m_WaitNum);
}

// Result 0 ends the escort locally, while 1 and 2 only show a notice. Every result, known or not,
// goes on to the red dot and the offer of another escort.
void CarriageManager::ReceiveCarriageRewardResult(std::int32_t result) {
    if (result == 2) {
        Floating(301900017);
    } else if (result == 1) {
        Floating(301900016);
    } else if (result == 0) {
        m_CarriageState = eCarriageState::None;
        AnnounceState(m_CarriageState);
        UIManager::instance().CloseUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::AllPlayActivity);
    // Uses the count already held, which this reply does not change.
    const std::int32_t left = EscortsLeft();
    if (left < 1)
        return;
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        HintType::Both | HintType::Text, Format(GameHelpers::Language(301900024), left), "取消",
        [] { CloseHint(); }, "确定",
        [] {
            // The hint is closed before the trip starts. Players with HaveTransmit are moved there
            // by the server, the others walk.
            CloseHint();
            CarriageManager& carriage = CarriageManager::instance();
            if (UISpecialRingDataMgr::instance().HaveTransmit)
                carriage.CanFly();
            else
                carriage.GoToNpc(0, kStartNpc);
        });
}

void CarriageManager::EscortCarriageOnClick() {
    // Nothing happens while teleporting is restricted, not even the walk to the end NPC.
    if (GameHelpers::RestrictTeleportItem())
        return;
    switch (m_CarriageState) {
        case eCarriageState::EscortCarriageEnd:
        case eCarriageState::End:
            GoToNpc(1, kEndNpc);
            break;
        case eCarriageState::EscortCarriage:
            // Hands the escort under way to AutoRealize, which is asked through this flag to move
            // to the carriage.
            AutoRealize::instance().set_AutoMoveToCarriageState(true);
            break;
        case eCarriageState::None:
            break;
    }
}

namespace {

// The walk to an escort point, with what to do when the NPC there is reached.
void WalkToPoint(int idx, int npcid, std::function<void(NPCBase*)> arrived) {
    const std::int32_t map = GameHelpers::GetConstInt(eConstDefine::CarriageStartEndPos);
    AutoRealize& autoPlay = AutoRealize::instance();
    // The use type and NPC id are set before the route starts, so they already name this NPC while
    // it runs.
    autoPlay.m_useType = eShoesUseType::NPC;
    autoPlay.m_useId = npcid;
    TaskAutoRoute::instance().AutoRouteBreak(TaskPath(map, CarriageManager::EscortPoint(idx)),
                                             [npcid, arrived = std::move(arrived)] {
                                                 NpcManager& npcs = NpcManager::instance();
                                                 // Looked up on arrival, not at the start, as the NPC
                                                 // may not be loaded while the player is far away. If
                                                 // it is missing, the walk ends with no window.
                                                 NPCBase* npc = npcs.Find(std::int32_t{npcid});
                                                 if (!npc)
                                                     return;
                                                 npcs.CurrentNpc = npc;
                                                 // All windows close before the arrival step, which
                                                 // may open one that would otherwise be closed again.
                                                 UIManager::instance().CloseAllUI();
                                                 arrived(npc);
                                             });
}

void FoldBottom() {
    // The types are spelled out because the braces for the empty function give the compiler
    // nothing to deduce from.
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
}

}  // namespace

void CarriageManager::GoToNpc(int idx, int npcid) {
    WalkToPoint(idx, npcid, [npcid](NPCBase* npc) {
        // The start NPC is clicked as if by the player; any other NPC gets the talk window opened
        // directly.
        if (npcid == kStartNpc) {
            npc->OnClick();
            return;
        }
        FoldBottom();
        UIManager::instance().OpenUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}

void CarriageManager::GoToNpcWithUICarriage(int idx, int npcid, const std::string& command) {
    // The command is captured by value, since the caller's string may be gone by the time the walk
    // ends.
    WalkToPoint(idx, npcid, [command](NPCBase*) {
        FoldBottom();
        if (UICarriage* window =
                UIManager::instance().OpenUI<UICarriage>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            window->SetCommand(command);
    });
}

void CarriageManager::CanFly() {
    MapData& mapData = GameGlobalData::instance().mapData();
    if (mapData.m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    const std::int32_t map = GameHelpers::GetConstInt(eConstDefine::CarriageStartEndPos);
    const Engine::Vector3 point = EscortPoint(0);
    AutoRealize& autoPlay = AutoRealize::instance();
    autoPlay.m_useType = eShoesUseType::NPC;
    autoPlay.m_useId = kStartNpc;
    const PlayerData& player = GameHelpers::playerData();
    // Tested before the map-change flag is set: nothing in this function clears the flag, so a
    // refusal after it would leave later calls returning at the top.
    if (!GameHelpers::instance().CanTransferToMap(map, player.m_info.m_level, player.m_zsLevel))
        return;
    mapData.set_m_isChangingMap(true);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    msg.set_map_data_id(map);
    std::int32_t x = 0, y = 0, z = 0;
    // The server uses its own coordinates, so the point is converted before it is sent.
    Vector3SCChange::C2S(point, x, y, z);
    msg.set_x(x);
    msg.set_y(y);
    msg.set_z(z);
    msg.set_use_type(static_cast<std::int32_t>(eShoesUseType::NPC));
    msg.set_use_id(kStartNpc);
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::MsgLog,
                         "escort: transfer shoes, use type 1, use id " + std::to_string(kStartNpc));
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    AudioPlayHelper::PlaySFX(4032);
    (void)AppEntry::Runner()()->StartRoutine(GameHelpers::delayOpenUI(3.0f, kStartNpc));
}

void CarriageManager::GetUseName(int id, std::string& name, std::string& num) {
    // Cleared first, so an unknown id leaves both strings empty and not with the caller's old
    // text.
    name.clear();
    num.clear();
    const Convoy_rewardDef* row = Convoy_rewardDefManagerInstance::instance().GetDataByID(id);
    if (!row)
        return;
    const std::vector<std::string> entries = TableHelper::NormalDecode(row->m_needItem.view());
    // Only the first entry counts, as type and amount: "2,500" is 500 of currency 2. A player
    // holding 300 gets "[ff0000]500", one holding 500 or more gets "[ffffff]500".
    const std::vector<std::int32_t> cost =
        entries.empty() ? std::vector<std::int32_t>{} : TableHelper::NormalDecodeToInt(entries[0], ',');
    // A missing part reads as 0, so an empty cell shows a cost of 0 and does not index past the
    // end.
    const std::int32_t type = cost.size() > 0 ? cost[0] : 0;
    const std::int32_t count = cost.size() > 1 ? cost[1] : 0;
    name = GameHelpers::GetNameWithCurrencyType(type);
    num =
        Format("{0}{1}", GameHelpers::GetNumWithCurrencyType(type) < count ? "[ff0000]" : "[ffffff]", count);
}

namespace NetWorkMessage {

void Processergs2c_yabiaoinfo_ret::process() {
    CarriageManager::instance().SetEscortCarriageTimes(*m_ProtoObj);
}

void Processergs2c_req_yabiao_ret::process() {
    CarriageManager::instance().ReceiveEscortCarriage(*m_ProtoObj);
}

void Processergs2c_req_yabiao_prize_ret::process() {
    // Only the result code is passed on, so the reward logic does not depend on the message type.
    CarriageManager::instance().ReceiveCarriageRewardResult(m_ProtoObj->result());
}

}  // namespace NetWorkMessage
