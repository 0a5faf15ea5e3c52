#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "rank/RankingData.h"

namespace ProtoNetWorkMessage {
class gs2c_rank_open;
class gs2c_rank_flip;
}  // namespace ProtoNetWorkMessage

// The leaderboard cache: the latest top entries of each of the server's 41 boards, merged from the
// paged replies, with the request permission that keeps a reply from asking for its board again.
// Dropped before each entry into the world.
class RankingListDataManager : public SingleInstance::SingleInstance<RankingListDataManager> {
public:
    static constexpr std::int32_t MaxNumber = 60;
    static constexpr std::int32_t PerPageNumber = 20;
    static constexpr std::size_t kBoardCount = 41;
    // The order the boards are made and walked in; the first eleven are the window's tabs.
    static const std::array<eRankingListType, kBoardCount>& BoardOrder();

    RankingListDataManager();
    ~RankingListDataManager();
    RankingListDataManager(const RankingListDataManager&) = delete;
    RankingListDataManager& operator=(const RankingListDataManager&) = delete;

    void Reset();

    RankingData* Get(eRankingListType type);
    RankingData* fightings() { return Get(eRankingListType::Fighting); }
    RankingData* fightingsW() { return Get(eRankingListType::FightingW); }
    RankingData* fightingsM() { return Get(eRankingListType::FightingM); }
    RankingData* fightingsT() { return Get(eRankingListType::FightingT); }
    RankingData* faction() { return Get(eRankingListType::Faction); }
    RankingData* wing() { return Get(eRankingListType::Wing); }
    RankingData* wingW() { return Get(eRankingListType::WingW); }
    RankingData* wingM() { return Get(eRankingListType::WingM); }
    RankingData* wingT() { return Get(eRankingListType::WingT); }
    RankingData* level() { return Get(eRankingListType::Level); }
    RankingData* levelW() { return Get(eRankingListType::LevelW); }
    RankingData* levelM() { return Get(eRankingListType::LevelM); }
    RankingData* levelT() { return Get(eRankingListType::LevelT); }
    RankingData* money() { return Get(eRankingListType::Money); }
    RankingData* moneyW() { return Get(eRankingListType::MoneyW); }
    RankingData* moneyM() { return Get(eRankingListType::MoneyM); }
    RankingData* moneyT() { return Get(eRankingListType::MoneyT); }
    RankingData* purgary() { return Get(eRankingListType::Purgatory); }
    RankingData* purgaryW() { return Get(eRankingListType::PurgatoryW); }
    RankingData* purgaryM() { return Get(eRankingListType::PurgatoryM); }
    RankingData* purgaryT() { return Get(eRankingListType::PurgatoryT); }
    RankingData* pk() { return Get(eRankingListType::PK); }
    RankingData* pkW() { return Get(eRankingListType::PKW); }
    RankingData* pkM() { return Get(eRankingListType::PKM); }
    RankingData* pkT() { return Get(eRankingListType::PKT); }
    RankingData* office() { return Get(eRankingListType::Office); }
    RankingData* officeW() { return Get(eRankingListType::OfficeW); }
    RankingData* officeM() { return Get(eRankingListType::OfficeM); }
    RankingData* officeT() { return Get(eRankingListType::OfficeT); }
    RankingData* LongHun() { return Get(eRankingListType::LongHun); }
    RankingData* LongHunW() { return Get(eRankingListType::LongHunW); }
    RankingData* LongHunM() { return Get(eRankingListType::LongHunM); }
    RankingData* LongHunT() { return Get(eRankingListType::LongHunT); }
    RankingData* Luck() { return Get(eRankingListType::Luck); }
    RankingData* LuckW() { return Get(eRankingListType::LuckW); }
    RankingData* LuckM() { return Get(eRankingListType::LuckM); }
    RankingData* LuckT() { return Get(eRankingListType::LuckT); }
    RankingData* WarSoul() { return Get(eRankingListType::WarSoul); }
    RankingData* WarSoulW() { return Get(eRankingListType::WarSoulW); }
    RankingData* WarSoulM() { return Get(eRankingListType::WarSoulM); }
    RankingData* WarSoulT() { return Get(eRankingListType::WarSoulT); }

    void SetActive(eRankingListType type, bool active);
    bool GetActive(std::int32_t index) const;

    // Asks the server for the board's first page while requests are allowed.
    bool Enabled(eRankingListType type);
    bool GetServerRankData(eRankingListType type) { return Enabled(type); }

    void Update(const ProtoNetWorkMessage::gs2c_rank_open& msg);
    void Update(const ProtoNetWorkMessage::gs2c_rank_flip& msg);
    bool NumberMax(eRankingListType type);

    // Marks every board stale at each whole hour. Each board's mark is registered once per cache and
    // removed with the cache, however often the window starts.
    void StartUpdateCheck();
    void UpdateCheck(eRankingListType type, RankingData* data);

    bool m_msg = true;
    OrderedMap<eRankingListType, std::shared_ptr<RankingData>> m_data;

private:
    bool m_checksRegistered = false;
};
