/*
 * Keeps the cached boards and merges the server's paged replies into them. Reset builds one empty
 * board per type; Enabled asks for a board's opening reply, the Update overloads store that reply
 * and the later pages by position, and NumberMax tells the page handler whether to finish. m_msg
 * gates the requests, and StartUpdateCheck ties an hourly stale mark to each board. Since those
 * marks belong to this object and its current boards, Reset and the destructor both take them
 * back.
 */
#include "rank/RankingListDataManager.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WholePointTime.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/GameCode.h"
#include "protocol/block_28xxx.pb.h"
#include "ui/framework/UIRankingListBroadcastEvent.h"

namespace {

constexpr int kStaleMarkText = 1011350;

using google::protobuf::RepeatedPtrField;
using ProtoNetWorkMessage::rank_info;

// Record j goes to first + j when that entry exists, else to the end of the list.
void Store(RankingData& board, std::size_t first, const RepeatedPtrField<rank_info>& records) {
    // Existing entries are updated in place, so rows sharing the pointer see the new values. With
    // 20 entries stored and first = 20, record 0 is appended at 20 and record 1 at 21, as the list
    // grows with each step.
    for (int j = 0; j < records.size(); ++j) {
        const std::size_t at = first + static_cast<std::size_t>(j);
        if (at < board.m_list.size() && board.m_list[at])
            board.m_list[at]->Update(records[j]);
        else if (at < board.m_list.size())
            board.m_list[at] = std::make_shared<RankingListData>(records[j]);
        else
            board.m_list.push_back(std::make_shared<RankingListData>(records[j]));
    }
}

}  // namespace

const std::array<eRankingListType, RankingListDataManager::kBoardCount>&
RankingListDataManager::BoardOrder() {
    // Each value from 1 to 41 stands here exactly once; a missing one would leave its type without
    // a board, and Get would return null for it. The eleven bases come first, then the career
    // variants.
    static constexpr std::array<int, kBoardCount> kOrder = {
        1,  10, 6,  30, 26, 5,  34, 38, 14, 18, 22, 2,  3,  4,  11, 12, 13, 7,  8,  9, 31,
        32, 33, 35, 36, 37, 39, 40, 41, 27, 28, 29, 15, 16, 17, 19, 20, 21, 23, 24, 25};
    static const std::array<eRankingListType, kBoardCount> order = [] {
        std::array<eRankingListType, kBoardCount> o{};
        for (std::size_t i = 0; i < kBoardCount; ++i)
            o[i] = static_cast<eRankingListType>(kOrder[i]);
        return o;
    }();
    return order;
}

RankingListDataManager::RankingListDataManager() : m_data(kBoardCount) {
    Reset();
}

RankingListDataManager::~RankingListDataManager() {
    if (m_checksRegistered && WholePointTime::HasInstance())
        WholePointTime::instance().Remove(this);
}

void RankingListDataManager::Reset() {
    // The stale marks are bound to the boards being dropped.
    if (m_checksRegistered && WholePointTime::HasInstance())
        WholePointTime::instance().Remove(this);
    // Cleared so that the next StartUpdateCheck registers marks for the new boards.
    m_checksRegistered = false;
    m_data = OrderedMap<eRankingListType, std::shared_ptr<RankingData>>(kBoardCount);
    for (eRankingListType type : BoardOrder())
        m_data.Set(type, std::make_shared<RankingData>());
    for (eRankingListType type :
         {eRankingListType::Fighting, eRankingListType::Level, eRankingListType::Wing,
          eRankingListType::Faction, eRankingListType::Office, eRankingListType::LongHun,
          eRankingListType::Luck, eRankingListType::WarSoul, eRankingListType::Money,
          eRankingListType::Purgatory})
        SetActive(type, true);
    // The career variants are not set here and keep the default, inactive.
    SetActive(eRankingListType::PK, false);
}

// The pointer is owned by the map, so it must not be kept across Reset. Null for a type that has
// no board.
RankingData* RankingListDataManager::Get(eRankingListType type) {
    std::shared_ptr<RankingData>* board = m_data.Find(type);
    return board ? board->get() : nullptr;
}

void RankingListDataManager::SetActive(eRankingListType type, bool active) {
    if (RankingData* board = Get(type))
        board->m_active = active;
}

// index is a place in BoardOrder, not a type value: 1 means Level, whose type is 10.
bool RankingListDataManager::GetActive(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(kBoardCount))
        return false;
    const std::shared_ptr<RankingData>* board = m_data.Find(BoardOrder()[static_cast<std::size_t>(index)]);
    return board && *board && (*board)->m_active;
}

// True means only that a request was handed to MapServer; the data comes later through Update.
bool RankingListDataManager::Enabled(eRankingListType type) {
    if (!m_msg)
        return false;
    ProtoNetWorkMessage::c2gs_rank_open request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_open);
    return true;
}

void RankingListDataManager::Update(const ProtoNetWorkMessage::gs2c_rank_open& msg) {
    RankingData* board = Get(static_cast<eRankingListType>(msg.type()));
    if (!board)
        return;
    Store(*board, 0, msg.rank_list());
    board->m_ranking = msg.my_rank();
    board->m_number = std::min(msg.all_rank_num(), MaxNumber);
    board->m_isUpdate = false;
}

void RankingListDataManager::Update(const ProtoNetWorkMessage::gs2c_rank_flip& msg) {
    RankingData* board = Get(static_cast<eRankingListType>(msg.type()));
    if (!board)
        return;
    // A page number below 1 would place its records before the list; it lands as page 1 would.
    const std::int64_t page = std::max<std::int64_t>(msg.page(), 1);
    // Page 3 starts at index 40. The 64-bit arithmetic keeps a very large page number from
    // overflowing here.
    const std::int64_t first = (page - 1) * PerPageNumber;
    Store(*board, static_cast<std::size_t>(first), msg.rank_list());
}

bool RankingListDataManager::NumberMax(eRankingListType type) {
    RankingData* board = Get(type);
    if (!board)
        return false;
    const auto count = static_cast<std::int64_t>(board->m_list.size());
    return count >= PerPageNumber || count == board->m_number;
}

void RankingListDataManager::StartUpdateCheck() {
    if (m_checksRegistered)
        return;
    m_checksRegistered = true;
    for (eRankingListType type : BoardOrder())
        UpdateCheck(type, Get(type));
}

void RankingListDataManager::UpdateCheck(eRankingListType type, RankingData* data) {
    if (!data)
        return;
    // The weak pointer lets a mark outlive its board without keeping it alive. The result of Find
    // is dereferenced directly, so data must be what Get(type) returned.
    std::weak_ptr<RankingData> board = *m_data.Find(type);
    WholePointTime::instance().Add(
        [type, board] {
            if (DebugHelper::m_debug)
                DebugHelper::Log(DebugTypeEnum::OtherLog,
                                 Format(GameHelpers::Language(kStaleMarkText), ToString(type)), true);
            if (const std::shared_ptr<RankingData> held = board.lock())
                held->m_isUpdate = true;
        },
        this);
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("RankingListDataManager",
                                         [] { EnterGameSteps::Forget<RankingListDataManager>(); });
}
