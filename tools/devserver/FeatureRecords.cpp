// Each feature server's record pair for the store (RoleRecords): the state it holds, field by
// field in a fixed order. A field added to a state goes at the end of its list, so that the
// records of older runs still read.

#include <algorithm>
#include <mutex>

#include "AchievementServer.h"
#include "ActivityServer.h"
#include "AuctionServer.h"
#include "BaSuitServer.h"
#include "Combat.h"
#include "CopyServer.h"
#include "DailyActivityServer.h"
#include "DailyTaskServer.h"
#include "EliteChallengeServer.h"
#include "ForecastServer.h"
#include "ForgeServer.h"
#include "FourImagesServer.h"
#include "FriendServer.h"
#include "GemComposeServer.h"
#include "GhostServer.h"
#include "GuideServer.h"
#include "GuildServer.h"
#include "HeroDragonServer.h"
#include "ItemStore.h"
#include "MagicRefineServer.h"
#include "MailServer.h"
#include "OpenServerActivityServer.h"
#include "PayServer.h"
#include "RechargeAwardServer.h"
#include "RecordCodec.h"
#include "RuneServer.h"
#include "SamsaraServer.h"
#include "SoulServer.h"
#include "TaskServer.h"
#include "TitleFashionServer.h"
#include "TreasureRingServer.h"
#include "VipServer.h"
#include "WingServer.h"

namespace DevServer {

namespace {

using namespace RecordCodec;
using RecordCodec::Get;
using RecordCodec::Put;

// A map of structs, each struct through its field list (`tie`).
template <class M, class Tie>
Json PutEach(const M& map, Tie tie) {
    Json out = Json::array();
    for (const auto& [key, value] : map)
        out.push_back(Json::array({Put(key), Put(tie(value))}));
    return out;
}
template <class K, class V, class Tie>
bool GetEach(const Json& j, std::map<K, V>& map, Tie tie) {
    if (!j.is_array())
        return false;
    map.clear();
    for (const auto& e : j) {
        K key{};
        V value{};
        if (!e.is_array() || e.size() != 2 || !Get(e[0], key) || !Get(e[1], tie(value)))
            return false;
        map.insert_or_assign(key, std::move(value));
    }
    return true;
}
template <class T, class Tie>
Json PutList(const std::vector<T>& list, Tie tie) {
    Json out = Json::array();
    for (const auto& value : list)
        out.push_back(Put(tie(value)));
    return out;
}
template <class T, class Tie>
bool GetList(const Json& j, std::vector<T>& list, Tie tie) {
    if (!j.is_array())
        return false;
    list.clear();
    for (const auto& e : j) {
        T value{};
        if (!Get(e, tie(value)))
            return false;
        list.push_back(std::move(value));
    }
    return true;
}
// A record decoded and read by `read`, or false.
template <class Read>
bool Read(const std::string& record, Read read) {
    Json j;
    return Decode(record, j) && j.is_array() && read(j);
}
// A field list: the fields by reference, a nested list (Each) by value, so that it outlives the
// lambda that makes it.
template <class... A>
std::tuple<A...> Fields(A&&... a) {
    return std::tuple<A...>(std::forward<A>(a)...);
}

// A map or list of structs inside a field list, each struct through its own (`tie`).
template <class C, class Tie>
struct EachOf {
    C& c;
    Tie tie;
};
template <class C, class Tie>
EachOf<C, Tie> Each(C& c, Tie tie) {
    return {c, tie};
}
template <class C, class Tie>
Json Put(const EachOf<C, Tie>& e) {
    if constexpr (requires { typename C::key_type; })
        return PutEach(e.c, e.tie);
    else
        return PutList(e.c, e.tie);
}
template <class C, class Tie>
bool Get(const Json& j, EachOf<C, Tie>& e) {
    if constexpr (requires { typename C::key_type; })
        return GetEach(j, e.c, e.tie);
    else
        return GetList(j, e.c, e.tie);
}

// A role's entry of `map` through its field list; nothing when the map holds none for the role.
template <class Map, class Fields>
std::optional<std::string> SaveOf(Map& map, std::int64_t role, Fields fields) {
    const auto it = map.find(role);
    if (it == map.end())
        return std::nullopt;
    return Encode(Put(fields(it->second)));
}
// The role's entry read back into `map` whole; false, and nothing changed, when it does not read.
template <class Map, class Fields>
bool LoadOf(Map& map, std::int64_t role, const std::string& record, Fields fields) {
    typename Map::mapped_type value{};
    if (!Read(record, [&](const Json& j) { return Get(j, fields(value)); }))
        return false;
    map[role] = std::move(value);
    return true;
}
// A role's entry that is one value (a set, a map of counts), as a record of one field.
const auto kWhole = [](auto& v) { return Fields(v); };

std::int64_t HighestId(const std::map<int, ProtoNetWorkMessage::item_info>& package) {
    std::int64_t top = 0;
    for (const auto& [cell, item] : package)
        top = std::max<std::int64_t>(top, item.id());
    return top;
}

// The field lists of the growth, claim and progress states.
const auto kAchievementRecordFields = [](auto& r) { return std::tie(r.id, r.count, r.state); };
const auto kAchievementFields = [](auto& r) {
    return Fields(r.points, Each(r.records, kAchievementRecordFields), r.chaptersClaimed);
};
const auto kDailyTaskFields = [](auto& r) {
    return std::tie(r.index, r.star, r.bought, r.accepted, r.progress);
};
const auto kEliteFields = [](auto& r) {
    return std::tie(r.level, r.endTime, r.boxTaken, r.progress, r.taken);
};
const auto kDailyActivityFields = [](auto& r) {
    return std::tie(r.livenessTaken, r.goalsDone, r.doubleTimes, r.treasures, r.nextTreasure);
};
const auto kOpenServerFields = [](auto& r) {
    return std::tie(r.claimedCompetitions, r.boughtBundles, r.payDaysTaken, r.costTaken, r.mergeShop,
                    r.mergePay, r.discountBought, r.mergeEnd);
};
const auto kWingFields = [](auto& r) {
    return std::tie(r.wing, r.blessing, r.worn, r.strongLevel, r.strongExp, r.talent);
};
const auto kGildingFields = [](auto& g) { return std::tie(g.level, g.times); };
const auto kRuneFields = [](auto& r) { return std::tie(r.runes, r.normal, r.superior); };
const auto kSoulFields = [](auto& r) {
    return std::tie(r.souls, r.wornSouls, r.pieces, r.artifacts, r.wornArtifacts, r.nextHunt, r.nextRefine,
                    r.started);
};
const auto kGhostWornFields = [](auto& w) { return std::tie(w.ghost, w.level); };
const auto kGhostFields = [](auto& r) {
    return Fields(Each(r.worn, kGhostWornFields), r.bag, r.copyLevel, r.score, r.entries, r.giftMoney,
                  r.giftTaken, r.pendingSector, r.draws, r.soulTask, r.soulState, r.soulProgress,
                  r.soulClaimed);
};
const auto kTreasureRingFields = [](auto& r) { return std::tie(r.treasures, r.material, r.rings); };
const auto kHeroDragonFields = [](auto& r) {
    return Fields(r.dragon.level, r.dragon.pray, r.dragon.count, r.dragon.time, r.dragon.skills, r.heroes,
                  r.pets, r.revivesUsed, r.medal, r.wornMedal, r.made);
};
const auto kSuitWornFields = [](auto& w) { return std::tie(w.itemId, w.uid); };
const auto kSuitFields = [](auto& suit) { return Fields(Each(suit, kSuitWornFields)); };
const auto kBaSuitFields = [](auto& r) {
    return Fields(Each(r.suits, kSuitFields), r.castle, r.weaponOn, r.clothOn);
};
const auto kFourImagesFields = [](auto& r) { return std::tie(r.parts, r.granted); };
const auto kMagicRefineFields = [](auto& r) {
    return std::tie(r.weapon, r.armor, r.bosses, r.refines, r.pendingBoss, r.fightingBoss, r.pendingStage,
                    r.challenges, r.clearedStage, r.chapterAwards, r.stocked);
};
const auto kSamsaraFields = [](auto& r) {
    return std::tie(r.step, r.value, r.converts, r.worn, r.challenges, r.lastRecover, r.deadMaps, r.zsLevel,
                    r.zsExp, r.exchanges);
};
const auto kTitleFields = [](auto& t) { return std::tie(t.id, t.value, t.state, t.expire); };
const auto kTitleFashionFields = [](auto& r) {
    return Fields(Each(r.titles, kTitleFields), r.worn, r.fashions);
};
}  // namespace

std::optional<std::string> ItemStore::SaveRecord(std::int64_t role) {
    const auto it = m_roles.find(role);
    if (it == m_roles.end())
        return std::nullopt;
    const Packages& p = it->second;
    return Encode(Put(std::tie(p.bag, p.warehouse, p.eggHouse, p.lotteryHouse, p.worn, p.lotteryWarehouse,
                               p.grids, p.boxes, p.money, p.ingotsSpent)));
}

bool ItemStore::LoadRecord(std::int64_t role, const std::string& record) {
    Packages p;
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(p.bag, p.warehouse, p.eggHouse, p.lotteryHouse, p.worn, p.lotteryWarehouse,
                                   p.grids, p.boxes, p.money, p.ingotsSpent));
        }))
        return false;
    // New pieces are numbered past every kept one.
    for (const auto* package : {&p.bag, &p.warehouse, &p.eggHouse, &p.lotteryHouse, &p.worn})
        m_nextUid = std::max(m_nextUid, HighestId(*package) + 1);
    for (const auto& item : p.lotteryWarehouse)
        m_nextUid = std::max<std::int64_t>(m_nextUid, item.id() + 1);
    m_roles[role] = std::move(p);
    return true;
}

namespace {
const auto kCreditFields = [](auto& c) { return std::tie(c.at, c.realMoney); };
const auto kPayCardFields = [](auto& c) { return std::tie(c.daily, c.lastDay, c.takenDay); };
}  // namespace

std::optional<std::string> PayServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_accounts.find(role);
    if (it == m_accounts.end())
        return std::nullopt;
    const Account& a = it->second;
    return Encode(Json::array({Put(std::tie(a.total, a.vip, a.firstBits, a.oneYuanBought)),
                               PutList(a.credits, kCreditFields), PutEach(a.cards, kPayCardFields)}));
}

bool PayServer::LoadRecord(std::int64_t role, const std::string& record) {
    Account a;
    if (!Read(record, [&](const Json& j) {
            return j.size() == 3 && Get(j[0], std::tie(a.total, a.vip, a.firstBits, a.oneYuanBought)) &&
                   GetList(j[1], a.credits, kCreditFields) && GetEach(j[2], a.cards, kPayCardFields);
        }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_accounts[role] = std::move(a);
    return true;
}

namespace {
const auto kVipCardFields = [](auto& c) { return std::tie(c.endTime, c.taken); };
}  // namespace

std::optional<std::string> VipServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_roles.find(role);
    if (it == m_roles.end())
        return std::nullopt;
    return Encode(Json::array({Put(std::tie(it->second.levelGifts, it->second.dailyTaken)),
                               PutEach(it->second.cards, kVipCardFields)}));
}

bool VipServer::LoadRecord(std::int64_t role, const std::string& record) {
    Role r;
    if (!Read(record, [&](const Json& j) {
            return j.size() == 2 && Get(j[0], std::tie(r.levelGifts, r.dailyTaken)) &&
                   GetEach(j[1], r.cards, kVipCardFields);
        }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_roles[role] = std::move(r);
    return true;
}

std::optional<std::string> RechargeAwardServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_claims.find(role);
    if (it == m_claims.end())
        return std::nullopt;
    const Claims& c = it->second;
    return Encode(Put(std::tie(c.firstTaken, c.oneYuanTaken, c.dailyClaimed, c.tableSent, c.fundBought)));
}

bool RechargeAwardServer::LoadRecord(std::int64_t role, const std::string& record) {
    Claims c;
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(c.firstTaken, c.oneYuanTaken, c.dailyClaimed, c.tableSent, c.fundBought));
        }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_claims[role] = c;
    return true;
}

std::optional<std::string> ActivityServer::SaveRecord(std::int64_t role) {
    const auto it = m_roles.find(role);
    if (it == m_roles.end())
        return std::nullopt;
    const Role& r = it->second;
    return Encode(Put(std::tie(r.taken, r.signedDays, r.signOrder, r.livenessTaken)));
}

bool ActivityServer::LoadRecord(std::int64_t role, const std::string& record) {
    Role r;
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(r.taken, r.signedDays, r.signOrder, r.livenessTaken));
        }))
        return false;
    m_roles[role] = std::move(r);
    return true;
}

std::optional<std::string> TaskServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_roles.find(role);
    if (it == m_roles.end())
        return std::nullopt;
    const Role& r = it->second;
    return Encode(Put(std::tie(r.accepted, r.completed, r.takeable, r.residentDone)));
}

bool TaskServer::LoadRecord(std::int64_t role, const std::string& record) {
    Role r;
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(r.accepted, r.completed, r.takeable, r.residentDone));
        }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_roles[role] = std::move(r);
    return true;
}

std::optional<std::string> FriendServer::SaveRecord(std::int64_t role) {
    const auto it = m_lists.find(role);
    if (it == m_lists.end())
        return std::nullopt;
    return Encode(Put(std::tie(it->second.friends, it->second.applies, it->second.enemies)));
}

bool FriendServer::LoadRecord(std::int64_t role, const std::string& record) {
    Lists l;
    if (!Read(record, [&](const Json& j) { return Get(j, std::tie(l.friends, l.applies, l.enemies)); }))
        return false;
    m_lists[role] = std::move(l);
    return true;
}

std::optional<std::string> MailServer::SaveRecord(std::int64_t role) {
    const auto it = m_boxes.find(role);
    if (it == m_boxes.end())
        return std::nullopt;
    return Encode(Json::array({Put(it->second)}));
}

bool MailServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::vector<ProtoNetWorkMessage::mail_info> box;
    if (!Read(record, [&](const Json& j) { return j.size() == 1 && Get(j[0], box); }))
        return false;
    // New mails are numbered past every kept one.
    for (const auto& mail : box)
        m_nextId = std::max<std::int64_t>(m_nextId, mail.id() + 1);
    m_boxes[role] = std::move(box);
    return true;
}

std::optional<std::string> Combat::SaveRecord(std::int64_t role) {
    const auto it = m_fighters.find(role);
    if (it == m_fighters.end())
        return std::nullopt;
    const Fighter& f = it->second;
    return Encode(Put(std::tie(f.level, f.exp, f.skills, f.proficiency, f.slots)));
}

bool Combat::LoadRecord(std::int64_t role, const std::string& record) {
    Fighter f;
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(f.level, f.exp, f.skills, f.proficiency, f.slots));
        }))
        return false;
    f.id = role;
    // The role comes back as a returning fighter: its skills, bar, level and experience its own.
    m_keptSlots[role] = f.slots;
    m_fighters[role] = std::move(f);
    return true;
}

std::optional<std::string> AchievementServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kAchievementFields);
}
bool AchievementServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_roles, role, record, kAchievementFields);
}

std::optional<std::string> DailyTaskServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kDailyTaskFields);
}
bool DailyTaskServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_roles, role, record, kDailyTaskFields);
}

std::optional<std::string> ForecastServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_taken, role, kWhole);
}
bool ForecastServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_taken, role, record, kWhole);
}

std::optional<std::string> EliteChallengeServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kEliteFields);
}
bool EliteChallengeServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_roles, role, record, kEliteFields);
}

std::optional<std::string> GuideServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_records, role, kWhole);
}
bool GuideServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_records, role, record, kWhole);
}

std::optional<std::string> DailyActivityServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kDailyActivityFields);
}
bool DailyActivityServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kDailyActivityFields);
}

std::optional<std::string> OpenServerActivityServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kOpenServerFields);
}
bool OpenServerActivityServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_roles, role, record, kOpenServerFields);
}

std::optional<std::string> WingServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kWingFields);
}
bool WingServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kWingFields);
}

std::optional<std::string> ForgeServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_gilding, role, [](auto& g) { return Fields(Each(g, kGildingFields)); });
}
bool ForgeServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_gilding, role, record, [](auto& g) { return Fields(Each(g, kGildingFields)); });
}

std::optional<std::string> RuneServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kRuneFields);
}
bool RuneServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kRuneFields);
}

std::optional<std::string> SoulServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kSoulFields);
}
bool SoulServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kSoulFields);
}

std::optional<std::string> GhostServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kGhostFields);
}
bool GhostServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kGhostFields);
}

std::optional<std::string> GemComposeServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_activated, role, kWhole);
}
bool GemComposeServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_activated, role, record, kWhole);
}

std::optional<std::string> TreasureRingServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kTreasureRingFields);
}
bool TreasureRingServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kTreasureRingFields);
}

std::optional<std::string> HeroDragonServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kHeroDragonFields);
}
bool HeroDragonServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kHeroDragonFields);
}

std::optional<std::string> BaSuitServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kBaSuitFields);
}
bool BaSuitServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kBaSuitFields);
}

std::optional<std::string> FourImagesServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kFourImagesFields);
}
bool FourImagesServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kFourImagesFields);
}

std::optional<std::string> MagicRefineServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kMagicRefineFields);
}
bool MagicRefineServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kMagicRefineFields);
}

std::optional<std::string> SamsaraServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kSamsaraFields);
}
bool SamsaraServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kSamsaraFields);
}

std::optional<std::string> TitleFashionServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kTitleFashionFields);
}
bool TitleFashionServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kTitleFashionFields);
}

std::optional<std::string> CopyServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto tower = m_towers.find(role);
    if (!m_entries.count(role) && !m_bought.count(role) && tower == m_towers.end())
        return std::nullopt;
    const Tower t = tower != m_towers.end() ? tower->second : Tower{};
    return Encode(Put(Fields(m_entries[role], m_bought[role], m_countsDay[role], t.floor, t.giftTaken)));
}
bool CopyServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::map<int, int> entries, bought;
    std::int64_t day = 0;
    Tower t;
    if (!Read(record,
              [&](const Json& j) { return Get(j, std::tie(entries, bought, day, t.floor, t.giftTaken)); }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_entries[role] = std::move(entries);
    m_bought[role] = std::move(bought);
    m_countsDay[role] = day;
    m_towers[role] = t;
    return true;
}

namespace {
const auto kGuildFields = [](auto& g) {
    return std::tie(g.id, g.name, g.level, g.leaderId, g.leaderName, g.camp, g.fund, g.members, g.redPackets,
                    g.absent);
};
const auto kMemberFields = [](auto& m) {
    return std::tie(m.guild, m.role, m.devote, m.totalDevote, m.donations, m.purgatoryLeft, m.fightUps,
                    m.redPackets);
};
const auto kPeopleFields = [](auto& p) {
    return std::tie(p.applicants, p.announcement, p.copies, p.exchangeLevel, p.warehouse);
};
}  // namespace

std::string GuildServer::SaveShared() {
    return Encode(
        Json::array({PutEach(m_guilds, kGuildFields), PutEach(m_members, kMemberFields),
                     PutEach(m_people, kPeopleFields), Put(m_camps), Put(m_nextId), Put(m_bossRateShift)}));
}

bool GuildServer::LoadShared(const std::string& record) {
    std::map<std::int64_t, Guild> guilds;
    std::map<std::int64_t, Membership> members;
    std::map<std::int64_t, People> people;
    std::map<std::int64_t, std::int32_t> camps, shifts;
    std::int64_t next = 1;
    if (!Read(record, [&](const Json& j) {
            return j.size() == 6 && GetEach(j[0], guilds, kGuildFields) &&
                   GetEach(j[1], members, kMemberFields) && GetEach(j[2], people, kPeopleFields) &&
                   Get(j[3], camps) && Get(j[4], next) && Get(j[5], shifts);
        }))
        return false;
    m_guilds = std::move(guilds);
    m_members = std::move(members);
    m_people = std::move(people);
    m_camps = std::move(camps);
    m_nextId = next;
    m_bossRateShift = std::move(shifts);
    return true;
}

namespace {
const auto kListingFields = [](auto& l) {
    return std::tie(l.id, l.seller, l.sellerName, l.item, l.price, l.costType, l.endsMs);
};
const auto kSaleFields = [](auto& s) { return std::tie(s.id, s.num); };
}  // namespace

std::string AuctionServer::SaveShared() {
    Json notices = Json::array();
    for (const auto& [role, sales] : m_notices)
        notices.push_back(Json::array({Put(role), PutList(sales, kSaleFields)}));
    return Encode(Json::array({PutEach(m_listings, kListingFields), Put(m_seeded), Put(m_nextId), notices}));
}

bool AuctionServer::LoadShared(const std::string& record) {
    std::map<std::int64_t, Listing> listings;
    std::map<std::int64_t, std::vector<Sale>> notices;
    bool seeded = false;
    std::int64_t next = 0;
    if (!Read(record, [&](const Json& j) {
            if (j.size() != 4 || !GetEach(j[0], listings, kListingFields) || !Get(j[1], seeded) ||
                !Get(j[2], next) || !j[3].is_array())
                return false;
            for (const auto& e : j[3]) {
                std::int64_t role = 0;
                if (!e.is_array() || e.size() != 2 || !Get(e[0], role) ||
                    !GetList(e[1], notices[role], kSaleFields))
                    return false;
            }
            return true;
        }))
        return false;
    m_listings = std::move(listings);
    m_notices = std::move(notices);
    m_seeded = seeded;
    m_nextId = next;
    return true;
}

}  // namespace DevServer
