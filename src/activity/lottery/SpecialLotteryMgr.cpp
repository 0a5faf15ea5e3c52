/*
 * Carries the special lottery's traffic with the server and keeps the last answer for the draw
 * page. Requests go out through the Req methods. The answer to a draw enters at process() and goes
 * to RecSpecialLottery, which settles m_pendingSpend, counts the draw, stores _drawRec and raises
 * SpecialLotteryDrawFresh. Parse turns an activity's semicolon-separated strings into the prices,
 * texts and prize lists the page works with.
 */
#include "activity/lottery/SpecialLotteryMgr.h"

#include <string>

#include "activity/lottery/DrawDataProcessers.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "activity/operate/OperateTexts.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_special_dragon);

namespace {

void LogMissing(const ProtoNetWorkMessage::operate_activity& act, const char* field, std::size_t at) {
    DebugHelper::LogWarning(DebugTypeEnum::OtherLog,
                            "special lottery " + std::to_string(act.activity_id()) + ": " + field +
                                " has no part " + std::to_string(at),
                            false);
}

// Part `at`, or empty (logged) when the operator wrote fewer.
std::string PartAt(const ProtoNetWorkMessage::operate_activity& act, const std::vector<std::string>& parts,
                   const char* field, std::size_t at) {
    if (at < parts.size())
        return parts[at];
    LogMissing(act, field, at);
    return {};
}

}  // namespace

// desc1 holds the choice text and then three library texts, desc2 three comma-separated item lists
// and then three titles, param1 three prices and then the free count. A desc2 of
// 101,102;201;301;A;B;C gives library 1 the items 101 and 102 and the title A. An item that is not
// a number is logged and left out, and the rest of its list is still read.
SpecialLotteryConfig SpecialLotteryConfig::Parse(const ProtoNetWorkMessage::operate_activity& act) {
    SpecialLotteryConfig c;
    const std::vector<std::string> desc1 = OperateTexts::Split(act.desc1(), ';');
    const std::vector<std::string> desc2 = OperateTexts::Split(act.desc2(), ';');
    const std::vector<std::string> param1 = OperateTexts::Split(act.param1(), ';');
    c.choiceDesc = PartAt(act, desc1, "desc1", 0);
    for (std::size_t k = 0; k < 3; ++k) {
        c.libraryDesc[k] = PartAt(act, desc1, "desc1", k + 1);
        c.titles[k] = PartAt(act, desc2, "desc2", k + 3);
        for (const std::string& id : OperateTexts::Split(PartAt(act, desc2, "desc2", k), ',')) {
            std::int32_t value = 0;
            if (!id.empty() && TableHelper::TryParseInt32(id, value))
                c.libraryItems[k].push_back(value);
            else if (!id.empty())
                LogMissing(act, "desc2 item", k);
        }
        c.priceTexts[k] = PartAt(act, param1, "param1", k);
        c.prices[k] = OperateTexts::IntAt(param1, k);
    }
    if (param1.size() <= 3)
        LogMissing(act, "param1", 3);
    c.freeCount = OperateTexts::IntAt(param1, 3);
    return c;
}

std::vector<SpecialLotteryMgr::Activity> SpecialLotteryMgr::SpecialLotteryActDefList() {
    m_specialLotteryActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::SpecialLottery);
    return m_specialLotteryActDefList;
}

bool SpecialLotteryMgr::IsOpen() {
    // Also refills m_specialLotteryActDefList, since the getter queries the manager afresh at each
    // call.
    return OperatePageRules::IsOpen(SpecialLotteryActDefList());
}

std::vector<std::int32_t> SpecialLotteryMgr::RandomIndexList(std::int32_t allLength, std::int32_t length) {
    std::vector<std::int32_t> list;
    for (std::int32_t i = 0; i < allLength; ++i)
        list.push_back(i);
    // Dropping random entries until length are left keeps the order: from 0 to 4 with length 3,
    // dropping 1 and then 3 leaves 0, 2, 4. The empty test ends the loop for a negative length,
    // before size() - 1 could wrap round.
    while (static_cast<std::int32_t>(list.size()) > length && !list.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick(m_random)));
    }
    return list;
}

void SpecialLotteryMgr::ReqSpecialLottery(std::int32_t type, std::int32_t actId, std::int32_t librayId) {
    ProtoNetWorkMessage::c2gs_special_dragon request;
    request.set_activity_id(actId);
    request.set_library_id(librayId);
    request.set_type(type);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_special_dragon);
}

void SpecialLotteryMgr::RecSpecialLottery(const ProtoNetWorkMessage::gs2c_special_dragon& rec) {
    std::optional<PendingSpend> spent = std::move(m_pendingSpend);
    // Moving out of an optional leaves it engaged, so this reset is what empties it. One answer
    // uses the entry up, and a refusal drops it unreported.
    m_pendingSpend.reset();
    if (rec.ret_code() != 0) {
        m_lastRefusal = rec.ret_code();
        UIEM::instance().OnEvent(UIEventEnum::SpecialLotteryDrawFresh);
        return;
    }
    m_lastRefusal = 0;
    if (spent)
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, spent->name, 1,
                                    static_cast<float>(spent->amount), AssetType::Gold);
    // Counts draws, not prizes: a ten-draw is one.
    if (ProtoNetWorkMessage::operate_activity_data* data = activityData())
        data->set_value1(data->value1() + 1);
    // The raised count and the stored answer are both in place before the event, since the page's
    // handler goes on to read them.
    _drawRec = rec;
    UIEM::instance().OnEvent(UIEventEnum::SpecialLotteryDrawFresh);
}

void SpecialLotteryMgr::ReqOneKeyOut(const std::vector<std::int32_t>& m_indexs) {
    ProtoNetWorkMessage::c2gs_special_dragon_out request;
    for (std::int32_t slot : m_indexs)
        request.add_indexes(slot);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_special_dragon_out);
}

ProtoNetWorkMessage::operate_activity_data* SpecialLotteryMgr::activityData() const {
    // Null comes back both before a draw page has set the id and when the manager holds no record
    // for it, so callers test the result. The pointer leads to the manager's own record, and
    // writing through it changes the shared count.
    if (!m_activityId)
        return nullptr;
    for (auto& record : OperateActivityMgr::instance().ActivityData())
        if (record.activity_id() == *m_activityId)
            return &record;
    return nullptr;
}

namespace NetWorkMessage {

void Processergs2c_special_dragon::process() {
    SpecialLotteryMgr::instance().RecSpecialLottery(*m_ProtoObj);
}

}  // namespace NetWorkMessage
