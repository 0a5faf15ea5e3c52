// Each feature server's record pair for the store (RoleRecords): the state it holds, field by
// field in a fixed order. A field added to a state goes at the end of its list, so that the
// records of older runs still read.

#include <algorithm>
#include <limits>
#include <mutex>

#include "AchievementServer.h"
#include "ActivityServer.h"
#include "ArenaServer.h"
#include "AuctionServer.h"
#include "AutoPlayServer.h"
#include "BaSuitServer.h"
#include "BossFeatureServer.h"
#include "CastleWarServer.h"
#include "Combat.h"
#include "CopyServer.h"
#include "DailyActivityServer.h"
#include "DailyTaskServer.h"
#include "DrawPrayServer.h"
#include "EliteChallengeServer.h"
#include "EscortServer.h"
#include "ForecastServer.h"
#include "ForgeServer.h"
#include "FourImagesServer.h"
#include "FriendServer.h"
#include "GemComposeServer.h"
#include "GhostServer.h"
#include "GuideServer.h"
#include "GuildServer.h"
#include "HeroDragonServer.h"
#include "HotUpdateServer.h"
#include "ItemStore.h"
#include "ItemUse.h"
#include "LotteryServer.h"
#include "MagicRefineServer.h"
#include "MailServer.h"
#include "MallServer.h"
#include "MineRounds.h"
#include "NpcServer.h"
#include "OpenServerActivityServer.h"
#include "OperateActivityServer.h"
#include "PayServer.h"
#include "RechargeAwardServer.h"
#include "RecordCodec.h"
#include "RoleVitals.h"
#include "RuneServer.h"
#include "SamsaraServer.h"
#include "SoulServer.h"
#include "TaskServer.h"
#include "TeamServer.h"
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
    // Each entry becomes a pair of key and field list, so keys need not be strings: key 7 with
    // level 2 and times 5 gives one pair, 7 and the list 2, 5.
    Json out = Json::array();
    for (const auto& [key, value] : map)
        out.push_back(Json::array({Put(key), Put(tie(value))}));
    return out;
}
// Reads what PutEach wrote. A bad entry stops it with the map partly filled, so callers that must
// keep their old state on failure read into a local map and move it in afterwards.
template <class K, class V, class Tie>
bool GetEach(const Json& j, std::map<K, V>& map, Tie tie) {
    if (!j.is_array())
        return false;
    map.clear();
    for (const auto& e : j) {
        K key{};
        V value{};
        // The size is tested before e[0] and e[1] are touched. The value starts from its defaults,
        // and the tie hands Get references into it, so reading the list fills the struct directly.
        if (!e.is_array() || e.size() != 2 || !Get(e[0], key) || !Get(e[1], tie(value)))
            return false;
        // When a key occurs twice, the later entry wins.
        map.insert_or_assign(key, std::move(value));
    }
    return true;
}
// The list form of PutEach: the elements carry no key and their order is the order in the record.
template <class T, class Tie>
Json PutList(const std::vector<T>& list, Tie tie) {
    Json out = Json::array();
    for (const auto& value : list)
        out.push_back(Put(tie(value)));
    return out;
}
// Like GetEach it clears the target first and may leave it half filled on failure.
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
    // The checks run in order, so the reader is called only with a decoded array. A reader that
    // indexes by position still has to check the size itself.
    Json j;
    return Decode(record, j) && j.is_array() && read(j);
}
// A field list: the fields by reference, a nested list (Each) by value, so that it outlives the
// lambda that makes it.
template <class... A>
std::tuple<A...> Fields(A&&... a) {
    // An lvalue argument deduces A as a reference and a temporary deduces it as a plain type,
    // which is what keeps fields writable and an Each alive. std::tie takes lvalues only, so a
    // list with an Each in it has to go through here.
    return std::tuple<A...>(std::forward<A>(a)...);
}

// A map or list of structs inside a field list, each struct through its own (`tie`).
template <class C, class Tie>
struct EachOf {
    // Only a reference: the container has to outlive the EachOf, while the field list is held by
    // value.
    C& c;
    Tie tie;
};
template <class C, class Tie>
EachOf<C, Tie> Each(C& c, Tie tie) {
    return {c, tie};
}
template <class C, class Tie>
Json Put(const EachOf<C, Tie>& e) {
    // A container with a key_type is taken for a map and written as key and value pairs; a vector
    // has none and is written as a plain list. Get below makes the same choice, so both directions
    // agree on the shape.
    if constexpr (requires { typename C::key_type; })
        return PutEach(e.c, e.tie);
    else
        return PutList(e.c, e.tie);
}
// Writes through the reference in e, so the caller's own container is filled.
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
    // Looked up with find, not operator[], so that saving does not create an entry for a role that
    // has none. The lock, where the owner has one, is the caller's to take.
    const auto it = map.find(role);
    if (it == map.end())
        return std::nullopt;
    return Encode(Put(fields(it->second)));
}
// The role's entry read back into `map` whole; false, and nothing changed, when it does not read.
template <class Map, class Fields>
bool LoadOf(Map& map, std::int64_t role, const std::string& record, Fields fields) {
    // The record is read into a fresh value and moved in only when all of it has read. The role's
    // earlier entry is replaced, not merged, so members outside the field list come back at their
    // defaults.
    typename Map::mapped_type value{};
    if (!Read(record, [&](const Json& j) { return Get(j, fields(value)); }))
        return false;
    map[role] = std::move(value);
    return true;
}
// A role's entry that is one value (a set, a map of counts), as a record of one field.
const auto kWhole = [](auto& v) { return Fields(v); };

// Gives 0 for an empty package, so the caller's next id becomes at least 1.
std::int64_t HighestId(const std::map<int, ProtoNetWorkMessage::item_info>& package) {
    std::int64_t top = 0;
    for (const auto& [cell, item] : package)
        top = std::max<std::int64_t>(top, item.id());
    return top;
}

// The field lists of the growth, claim and progress states.
const auto kAchievementRecordFields = [](auto& r) { return std::tie(r.id, r.count, r.state); };
// Built with Fields because Each makes a temporary. Each record is a nested list of its own, so a
// new member of a record goes at the end of kAchievementRecordFields, not here.
const auto kAchievementFields = [](auto& r) {
    return Fields(r.points, Each(r.records, kAchievementRecordFields), r.chaptersClaimed);
};
// Saving and loading share this one list, so each position means the same member both ways.
// Reordering it would put old values into the wrong members.
const auto kDailyTaskFields = [](auto& r) {
    return std::tie(r.index, r.star, r.bought, r.accepted, r.progress);
};
// The end time is stored as an absolute second, so the challenge keeps running out while the
// server is down.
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
// Describes one gilding entry; ForgeServer's pair below wraps it in an Each over the role's
// container.
const auto kGildingFields = [](auto& g) { return std::tie(g.level, g.times); };
const auto kRuneFields = [](auto& r) { return std::tie(r.runes, r.normal, r.superior); };
const auto kSoulFields = [](auto& r) {
    return std::tie(r.souls, r.wornSouls, r.pieces, r.artifacts, r.wornArtifacts, r.nextHunt, r.nextRefine,
                    r.started);
};
const auto kGhostWornFields = [](auto& w) { return std::tie(w.ghost, w.level); };
// The worn ghosts are structs and need their own list; the other members go to the codec as they
// are.
const auto kGhostFields = [](auto& r) {
    return Fields(Each(r.worn, kGhostWornFields), r.bag, r.copyLevel, r.score, r.entries, r.giftMoney,
                  r.giftTaken, r.pendingSector, r.draws, r.soulTask, r.soulState, r.soulProgress,
                  r.soulClaimed, r.lastRecover);
};
const auto kTreasureRingFields = [](auto& r) { return std::tie(r.treasures, r.material, r.rings); };
// The dragon's five members are laid flat into positions 0 to 4 and the role's own follow. A new
// dragon member therefore goes after made, at the end of the whole list, not after skills.
const auto kHeroDragonFields = [](auto& r) {
    return Fields(r.dragon.level, r.dragon.pray, r.dragon.count, r.dragon.time, r.dragon.skills, r.heroes,
                  r.pets, r.revivesUsed, r.medal, r.wornMedal, r.made);
};
const auto kSuitWornFields = [](auto& w) { return std::tie(w.itemId, w.uid); };
// A suit is itself a container, so it is wrapped as a list of one field to serve as the element
// list for the Each in kBaSuitFields.
const auto kSuitFields = [](auto& suit) { return Fields(Each(suit, kSuitWornFields)); };
// Three levels deep: the role's suits, the pieces in each suit, and the item id and uid of each
// piece.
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
// Titles are structs with a list of their own, which is why this one uses Fields while most of its
// neighbours use std::tie.
const auto kTitleFashionFields = [](auto& r) {
    return Fields(Each(r.titles, kTitleFields), r.worn, r.fashions);
};
}  // namespace

// Takes no lock here. The role's packages are tied by reference and encoded straight from the map,
// without a copy.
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
    // Must list the same members in the same order as SaveRecord; the two lists are written out
    // twice here and have to change together.
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(p.bag, p.warehouse, p.eggHouse, p.lotteryHouse, p.worn, p.lotteryWarehouse,
                                   p.grids, p.boxes, p.money, p.ingotsSpent));
        }))
        return false;
    // New pieces are numbered past every kept one.
    for (const auto* package : {&p.bag, &p.warehouse, &p.eggHouse, &p.lotteryHouse, &p.worn})
        m_nextUid = std::max(m_nextUid, HighestId(*package) + 1);
    // The lottery warehouse is a list, not a map by cell, so HighestId does not fit it. With a
    // highest kept id of 41 the counter ends at 42 or more; taking the maximum keeps it from
    // falling when a role with lower ids loads later.
    for (const auto& item : p.lotteryWarehouse)
        m_nextUid = std::max<std::int64_t>(m_nextUid, item.id() + 1);
    // Comes after the counting, since the move empties p.
    m_roles[role] = std::move(p);
    return true;
}

namespace {
// Element lists for the credits and cards of an account, used by both directions below.
const auto kCreditFields = [](auto& c) { return std::tie(c.at, c.realMoney); };
const auto kPayCardFields = [](auto& c) { return std::tie(c.daily, c.lastDay, c.takenDay); };
}  // namespace

// The record has three parts: the plain members as one list, then the credits, then the cards. The
// lock is held through the encoding, because a refers into m_accounts.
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
            // Exactly three parts are asked for before any is indexed, so a fourth part would make
            // older records unreadable. A new plain member belongs at the end of the first part
            // instead.
            return j.size() == 3 && Get(j[0], std::tie(a.total, a.vip, a.firstBits, a.oneYuanBought)) &&
                   GetList(j[1], a.credits, kCreditFields) && GetEach(j[2], a.cards, kPayCardFields);
        }))
        return false;
    // The record was read into a local account, so the lock is needed only for putting it in.
    std::lock_guard<std::mutex> lock(m_lock);
    m_accounts[role] = std::move(a);
    return true;
}

namespace {
const auto kVipCardFields = [](auto& c) { return std::tie(c.endTime, c.taken, c.takenDay); };
}  // namespace

// Two parts: the gift claims as one list, then the cards as key and value pairs.
std::optional<std::string> VipServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_roles.find(role);
    if (it == m_roles.end())
        return std::nullopt;
    return Encode(
        Json::array({Put(std::tie(it->second.levelGifts, it->second.dailyTaken, it->second.dailyDay)),
                     PutEach(it->second.cards, kVipCardFields)}));
}

bool VipServer::LoadRecord(std::int64_t role, const std::string& record) {
    Role r;
    if (!Read(record, [&](const Json& j) {
            // The size check guards j[0] and j[1]; a failure in either part leaves m_roles as it
            // was.
            return j.size() == 2 && Get(j[0], std::tie(r.levelGifts, r.dailyTaken, r.dailyDay)) &&
                   GetEach(j[1], r.cards, kVipCardFields);
        }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_roles[role] = std::move(r);
    return true;
}

// Nothing is written for a role without claims, which tells the store apart from a role whose
// claims are all at their defaults.
std::optional<std::string> RechargeAwardServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto it = m_claims.find(role);
    if (it == m_claims.end())
        return std::nullopt;
    const Claims& c = it->second;
    return Encode(
        Put(std::tie(c.firstTaken, c.oneYuanTaken, c.dailyClaimed, c.tableSent, c.fundBought, c.dailyDay)));
}

bool RechargeAwardServer::LoadRecord(std::int64_t role, const std::string& record) {
    Claims c;
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(c.firstTaken, c.oneYuanTaken, c.dailyClaimed, c.tableSent, c.fundBought,
                                   c.dailyDay));
        }))
        return false;
    // Locked only now: the decoding above touches nothing shared.
    std::lock_guard<std::mutex> lock(m_lock);
    m_claims[role] = c;
    return true;
}

// Reads m_roles without a lock, as does LoadRecord below.
std::optional<std::string> ActivityServer::SaveRecord(std::int64_t role) {
    const auto it = m_roles.find(role);
    if (it == m_roles.end())
        return std::nullopt;
    const Role& r = it->second;
    return Encode(Put(std::tie(r.taken, r.signedDays, r.signOrder, r.livenessTaken, r.serialDays,
                               r.serialTaken, r.signDay, r.onlineDay, r.onlineSeconds)));
}

bool ActivityServer::LoadRecord(std::int64_t role, const std::string& record) {
    Role r;
    if (!Read(record, [&](const Json& j) {
            return Get(j, std::tie(r.taken, r.signedDays, r.signOrder, r.livenessTaken, r.serialDays,
                                   r.serialTaken, r.signDay, r.onlineDay, r.onlineSeconds));
        }))
        return false;
    // Replaces the role's whole state; days and claims made since the record was saved are not
    // merged in.
    m_roles[role] = std::move(r);
    return true;
}

// Holds the lock until the string is built, because the list refers into the role's entry.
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

// The three lists go into one record, so a role's friends, applies and enemies are restored
// together or not at all.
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
    // The box is put inside an outer array of one element, so that the record has a fixed first
    // position and the mails do not become its top level.
    return Encode(Json::array({Put(it->second)}));
}

bool MailServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::vector<ProtoNetWorkMessage::mail_info> box;
    // The reader asks for the one outer element before it takes j[0]; an empty box still reads, as
    // an empty list.
    if (!Read(record, [&](const Json& j) { return j.size() == 1 && Get(j[0], box); }))
        return false;
    // New mails are numbered past every kept one.
    for (const auto& mail : box)
        m_nextId = std::max<std::int64_t>(m_nextId, mail.id() + 1);
    // Moved in after the ids were counted, since box is empty afterwards.
    m_boxes[role] = std::move(box);
    return true;
}

// Keeps only level, experience, skills, proficiency and slots of a fighter. Everything else in
// Fighter starts from its defaults after a load.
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
    // The id is not part of the record, so it is set from the role the record belongs to.
    f.id = role;
    // The role comes back as a returning fighter: its skills, bar, level and experience its own.
    m_keptSlots[role] = f.slots;
    // The slots were copied just before this move; the other way round m_keptSlots would take them
    // from a moved-from fighter.
    m_fighters[role] = std::move(f);
    return true;
}

// SaveOf locks nothing, so the lock is taken here and covers both the lookup and the encoding.
std::optional<std::string> AchievementServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kAchievementFields);
}
// The decoding runs under the lock as well, because LoadOf does reading and replacing in one call.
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

// The role's entry is a single value, not a struct, so kWhole makes it a record of one field.
std::optional<std::string> ForecastServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_taken, role, kWhole);
}
bool ForecastServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_taken, role, record, kWhole);
}

// Gives nothing until the role's first challenge message, since only that creates its state.
std::optional<std::string> EliteChallengeServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kEliteFields);
}
bool EliteChallengeServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    // The entries come back as the ids saved, not from the table, so a row added to the level
    // since then is not in the role's progress.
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

// Here the map is reached without a lock, unlike in the pairs above that take m_lock first.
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

// A role's entry is a container of gilding structs, so the list is an Each wrapped as one field.
// The same lambda is written again in LoadRecord, and the two have to stay alike.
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

// The souls, pieces and artifacts are saved together with nextHunt and nextRefine, all in the
// order of kSoulFields, so one failed field rejects the whole record.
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

// Another single value under kWhole, saved as a record of one field.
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

// Uses the nested suit lists, so one bad piece in any suit makes the load fail and the role keep
// what it had.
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

// Through LoadOf the titles come back together with the worn ones and the fashions, or the role's
// entry stays unchanged.
std::optional<std::string> TitleFashionServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kTitleFashionFields);
}
bool TitleFashionServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kTitleFashionFields);
}

std::optional<std::string> CopyServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto tower = m_towers.find(role);
    // The role's state is spread over several maps, and entries, bought counts or a tower are each
    // enough for a record. A counts day alone is not.
    if (!m_entries.count(role) && !m_bought.count(role) && tower == m_towers.end())
        return std::nullopt;
    // A role without a tower is written with a default one, so the record has the same five fields
    // either way.
    const Tower t = tower != m_towers.end() ? tower->second : Tower{};
    // operator[] gives an empty map or a zero day for whatever the role lacks; it also adds that
    // entry to the member map.
    return Encode(Put(Fields(m_entries[role], m_bought[role], m_countsDay[role], t.floor, t.giftTaken)));
}
bool CopyServer::LoadRecord(std::int64_t role, const std::string& record) {
    // Everything is read into locals first, so a failure halfway cannot leave new entries beside
    // an old tower.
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
    // Stored even when it is the default tower, so a loaded role has an entry in all four maps.
    m_towers[role] = t;
    return true;
}

namespace {
// Lists for guilds, members and people, which are saved for the whole server and not per role.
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

// One record for all guilds, in six parts: guilds, members, people, camps, the next id and the
// boss rate shifts. Takes no lock.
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
            // All six parts must be there and read; only then are the members replaced, so guilds
            // and memberships from different records do not mix.
            return j.size() == 6 && GetEach(j[0], guilds, kGuildFields) &&
                   GetEach(j[1], members, kMemberFields) && GetEach(j[2], people, kPeopleFields) &&
                   Get(j[3], camps) && Get(j[4], next) && Get(j[5], shifts);
        }))
        return false;
    m_guilds = std::move(guilds);
    m_members = std::move(members);
    m_people = std::move(people);
    m_camps = std::move(camps);
    // The id counter is restored with the guilds, so that new guilds go on from it and do not
    // reuse the number of a kept one.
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
    // The notices are a map of lists of structs. PutEach wants one field list per value, so the
    // pairs are built by hand with PutList for the sales.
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
            // The size is tested first, so j[3] exists when the loop below walks it. The listings,
            // the seeded flag and the next id are read here, the notices afterwards.
            if (j.size() != 4 || !GetEach(j[0], listings, kListingFields) || !Get(j[1], seeded) ||
                !Get(j[2], next) || !j[3].is_array())
                return false;
            for (const auto& e : j[3]) {
                std::int64_t role = 0;
                // The role is read before notices[role] is used. Should a role occur twice,
                // GetList clears its list and the later entry stands.
                if (!e.is_array() || e.size() != 2 || !Get(e[0], role) ||
                    !GetList(e[1], notices[role], kSaleFields))
                    return false;
            }
            return true;
        }))
        return false;
    // Reached only after the whole record has read, so a bad notice at its end still leaves the
    // old listings in place.
    m_listings = std::move(listings);
    m_notices = std::move(notices);
    m_seeded = seeded;
    m_nextId = next;
    return true;
}

namespace {
// A role's entries of maps keyed by (role, something), as a map by the something.
template <class V>
std::map<int, V> OfRole(const std::map<std::pair<std::int64_t, int>, V>& map, std::int64_t role) {
    // The pairs sort by role first, so one role's entries lie side by side. The scan starts at the
    // lowest possible second key and ends at the next role: from (4,9), (5,1), (5,3), (6,0) role 5
    // takes 1 and 3.
    std::map<int, V> out;
    for (auto it = map.lower_bound({role, std::numeric_limits<int>::min()});
         it != map.end() && it->first.first == role; ++it)
        out.emplace(it->first.second, it->second);
    return out;
}
// The reverse of OfRole: the role's entries in the shared map become exactly those of from.
template <class V>
void IntoRole(std::map<std::pair<std::int64_t, int>, V>& map, std::int64_t role, std::map<int, V> from) {
    // Erased first, because emplace does not overwrite, and keys missing from the record would
    // otherwise stay. Other roles' entries are not touched.
    std::erase_if(map, [role](const auto& e) { return e.first.first == role; });
    for (auto& [key, value] : from)
        map.emplace(std::pair{role, key}, std::move(value));
}
// Null when the role has no entry, which lets the callers tell absent from zero; operator[] would
// insert one. The pointer refers into the map and holds until that entry is erased.
template <class Map>
auto* Find(Map& map, std::int64_t role) {
    const auto it = map.find(role);
    return it == map.end() ? nullptr : &it->second;
}

const auto kArenaFields = [](auto& r) {
    return std::tie(r.challenges, r.bought, r.rank, r.changes, r.askedRank, r.records);
};
const auto kCardFields = [](auto& c) { return std::tie(c.item, c.num, c.state); };
// The cards are structs, so the board needs Fields with an Each; the boards are in turn put
// through an Each by LotteryServer.
const auto kBoardFields = [](auto& b) { return Fields(Each(b.cards, kCardFields), b.renewsAt); };
// The carriage id is left out, as the unit does not outlive the run. An escort that had arrived
// comes back with carriage 0, and Info then reports the id made from the role.
const auto kEscortFields = [](auto& e) { return std::tie(e.done, e.kind, e.state); };
const auto kPrayFields = [](auto& p) { return std::tie(p.times, p.needTimes); };
const auto kBossFeatureFields = [](auto& r) {
    return std::tie(r.energy, r.buys, r.buysDay, r.boss, r.level, r.ticketMarks, r.ticketDay,
                    r.abyssChallenges, r.huntStage, r.huntClaimed, r.huntGroups, r.peopleRewards,
                    r.bossHomeBuys, r.bossHomeDay, r.bossHomeEnd);
};
const auto kHotUpdateFields = [](auto& r) {
    return std::tie(r.wingLook, r.wingLooks, r.score, r.scoreBought, r.reels, r.turns, r.turntableWon,
                    r.eggHouse, r.mysteryBought);
};
const auto kAutoPlayFields = [](auto& r) { return std::tie(r.onhookLevel, r.onhookSinceMs, r.variants); };
const auto kVitalsFields = [](auto& v) { return std::tie(v.hp, v.maxHp, v.mp, v.maxMp); };
const auto kDiggerFields = [](auto& d) { return std::tie(d.npcId, d.roundStart); };
const auto kTeamMemberFields = [](auto& m) {
    return std::tie(m.id, m.name, m.level, m.career, m.sex, m.joinTime);
};
// The members keep their order in the team, each written through its own list.
const auto kTeamFields = [](auto& t) {
    return Fields(t.id, t.leader, Each(t.members, kTeamMemberFields), t.target, t.createTs);
};
const auto kCastleClaimFields = [](auto& c) { return std::tie(c.round, c.taken, c.dailyDay); };
const auto kWorshipFields = [](auto& w) { return std::tie(w.day, w.today, w.total); };
}  // namespace

std::optional<std::string> ArenaServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kArenaFields);
}
bool ArenaServer::LoadRecord(std::int64_t role, const std::string& record) {
    // A fight under way is not kept: the session it was fought in is gone.
    std::lock_guard<std::mutex> lock(m_lock);
    // Whatever Role holds beyond the members named in kArenaFields is at its default after this.
    return LoadOf(m_roles, role, record, kArenaFields);
}

// Gathers the role's share of five maps into one record. boards is a named local because Each
// keeps only a reference to it.
std::optional<std::string> LotteryServer::SaveRecord(std::int64_t role) {
    std::map<int, Board> boards = OfRole(m_boards, role);
    const int* special = Find(m_specialDraws, role);
    const int* luck = Find(m_luckDraws, role);
    const int* hunts = Find(m_hunts, role);
    const int* pending = Find(m_pendingLuck, role);
    // Only a role found in none of the five maps gives nothing; a counter that is there but 0 is
    // still saved.
    if (!special && !luck && !hunts && !pending && boards.empty())
        return std::nullopt;
    const auto or0 = [](const int* v) { return v ? *v : 0; };
    // Written beside the value, because a pending luck of 0 is something other than none, and or0
    // turns both into 0.
    const auto hasPending = pending != nullptr;
    return Encode(Put(
        Fields(or0(special), or0(luck), or0(hunts), hasPending, or0(pending), Each(boards, kBoardFields))));
}
bool LotteryServer::LoadRecord(std::int64_t role, const std::string& record) {
    int special = 0, luck = 0, hunts = 0, pending = 0;
    bool hasPending = false;
    std::map<int, Board> boards;
    if (!Read(record, [&](const Json& j) {
            // Fields passes references to the locals, so Get fills them in the order SaveRecord
            // wrote them.
            return Get(j, Fields(special, luck, hunts, hasPending, pending, Each(boards, kBoardFields)));
        }))
        return false;
    m_specialDraws[role] = special;
    m_luckDraws[role] = luck;
    m_hunts[role] = hunts;
    // Without the flag a saved 0 could not be told from none. The erase matters when the role
    // already has a pending value in this run.
    if (hasPending)
        m_pendingLuck[role] = pending;
    else
        m_pendingLuck.erase(role);
    // Replaces the role's boards, so one that is not in the record does not survive the load.
    IntoRole(m_boards, role, std::move(boards));
    return true;
}
// The part of the lottery that belongs to no single role, kept in a record of its own.
std::string LotteryServer::SaveShared() {
    return Encode(Put(std::tie(m_next, m_dealt)));
}
bool LotteryServer::LoadShared(const std::string& record) {
    return Read(record, [&](const Json& j) { return Get(j, std::tie(m_next, m_dealt)); });
}

std::optional<std::string> EscortServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_escorts, role, kEscortFields);
}
// Loads the escort and then corrects it under the same lock, so no other call sees the state in
// between.
bool EscortServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!LoadOf(m_escorts, role, record, kEscortFields))
        return false;
    // The carriage does not outlive the server: an escort on its way is called off (none was
    // paid for), the day's count kept; one that arrived keeps its prize waiting.
    Escort& e = m_escorts[role];
    // An example: done 3 in state 1 becomes done 3 in state 0, while done 3 in state 2 is left
    // alone and can still claim its prize.
    if (e.state == 1)
        e = Escort{e.done, 0, 0, 0};
    return true;
}

// Like the lottery's, this state lies in several maps: the pending prizes, the free day, the draw
// count and the prays by key.
std::optional<std::string> DrawPrayServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    std::map<int, Pray> prays = OfRole(m_prays, role);
    const auto* pending = Find(m_pending, role);
    const auto* freeDay = Find(m_freeDay, role);
    const auto* draws = Find(m_draws, role);
    if (!pending && !freeDay && !draws && prays.empty())
        return std::nullopt;
    // A named empty list for the case without pending prizes. Both sides of the choice are then
    // const lvalues, so the record refers to the list and does not copy it.
    const std::vector<std::pair<int, int>> noPrizes;
    // The free day goes in twice, as a flag and as a value, so that day 0 and no free day stay
    // apart. The pending list needs no flag: an empty one stands for none.
    return Encode(Put(Fields(pending ? *pending : noPrizes, freeDay != nullptr, freeDay ? *freeDay : 0,
                             draws ? *draws : 0u, Each(prays, kPrayFields))));
}
bool DrawPrayServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::vector<std::pair<int, int>> pending;
    bool hasFreeDay = false;
    std::int64_t freeDay = 0;
    std::uint32_t draws = 0;
    std::map<int, Pray> prays;
    if (!Read(record, [&](const Json& j) {
            return Get(j, Fields(pending, hasFreeDay, freeDay, draws, Each(prays, kPrayFields)));
        }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    if (!pending.empty())
        m_pending[role] = std::move(pending);
    if (hasFreeDay)
        m_freeDay[role] = freeDay;
    // Stored even when 0, so a loaded role has an entry here, unlike in the two maps above.
    m_draws[role] = draws;
    IntoRole(m_prays, role, std::move(prays));
    return true;
}

// The day marks are saved next to the counts they belong to, so a count comes back with the day it
// was made on.
std::optional<std::string> BossFeatureServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_roles, role, kBossFeatureFields);
}
bool BossFeatureServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_roles, role, record, kBossFeatureFields);
}

std::optional<std::string> MallServer::SaveRecord(std::int64_t role) {
    std::map<int, int> bought = OfRole(m_bought, role);
    // A role that has bought nothing gets no record.
    if (bought.empty())
        return std::nullopt;
    return Encode(Put(Fields(bought)));
}
bool MallServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::map<int, int> bought;
    if (!Read(record, [&](const Json& j) { return Get(j, Fields(bought)); }))
        return false;
    // The role's purchases become exactly those of the record; the other roles in the same map
    // keep theirs.
    IntoRole(m_bought, role, std::move(bought));
    return true;
}

// The reach figures last pushed are what the client of this run was told: not kept.
std::optional<std::string> OperateActivityServer::SaveRecord(std::int64_t role) {
    // Either map is enough for a record; the one without an entry is written as an empty value of
    // its type, which keeps both positions filled.
    const auto* taken = Find(m_taken, role);
    const auto* times = Find(m_times, role);
    if (!taken && !times)
        return std::nullopt;
    return Encode(Put(Fields(taken ? *taken : decltype(m_taken)::mapped_type{},
                             times ? *times : decltype(m_times)::mapped_type{})));
}
// Reads both values into locals first. Afterwards the role has an entry in both maps, even where
// one was written as empty.
bool OperateActivityServer::LoadRecord(std::int64_t role, const std::string& record) {
    decltype(m_taken)::mapped_type taken;
    decltype(m_times)::mapped_type times;
    if (!Read(record, [&](const Json& j) { return Get(j, std::tie(taken, times)); }))
        return false;
    m_taken[role] = std::move(taken);
    m_times[role] = std::move(times);
    return true;
}

// One value per role, saved whole under the lock.
std::optional<std::string> NpcServer::SaveRecord(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SaveOf(m_guardExp, role, kWhole);
}
bool NpcServer::LoadRecord(std::int64_t role, const std::string& record) {
    std::lock_guard<std::mutex> lock(m_lock);
    return LoadOf(m_guardExp, role, record, kWhole);
}

std::optional<std::string> HotUpdateServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kHotUpdateFields);
}
bool HotUpdateServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kHotUpdateFields);
}

// The role's entry in m_keys is also a single value, hence kWhole.
std::optional<std::string> ItemUse::SaveRecord(std::int64_t role) {
    return SaveOf(m_keys, role, kWhole);
}
bool ItemUse::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_keys, role, record, kWhole);
}

// onhookSinceMs is a moment and not a length, so it comes back unchanged however long the server
// was down.
std::optional<std::string> AutoPlayServer::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kAutoPlayFields);
}
bool AutoPlayServer::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kAutoPlayFields);
}

// Current and highest values are saved in pairs, hp with maxHp and mp with maxMp, so a role
// returns with the share it had.
std::optional<std::string> RoleVitals::SaveRecord(std::int64_t role) {
    return SaveOf(m_roles, role, kVitalsFields);
}
bool RoleVitals::LoadRecord(std::int64_t role, const std::string& record) {
    return LoadOf(m_roles, role, record, kVitalsFields);
}

// One record for all mines: what is left in each, and who digs where since which round start.
std::string MineRounds::SaveShared() {
    std::lock_guard<std::mutex> lock(m_lock);
    return Encode(Put(Fields(m_hp, Each(m_diggers, kDiggerFields))));
}
bool MineRounds::LoadShared(const std::string& record) {
    std::map<int, int> hp;
    std::map<std::int64_t, Digger> diggers;
    if (!Read(record, [&](const Json& j) { return Get(j, Fields(hp, Each(diggers, kDiggerFields))); }))
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_hp = std::move(hp);
    m_diggers = std::move(diggers);
    // When a mine was dug out is not kept: one dug out before the restart waits its time again.
    m_emptySince.clear();
    // Rebuilds the marks from what is left: with mine 3 at 0 and mine 4 at 50 only mine 3 gets
    // one. The special value stands in because the true moment was not saved.
    for (const auto& [npc, left] : m_hp)
        if (left <= 0)
            m_emptySince.emplace(npc, kEmptySinceUnknown);
    return true;
}

// Teams, settings, the two counters, invites and applies go into one record, as they refer to each
// other by id.
std::string TeamServer::SaveShared() {
    return Encode(
        Put(Fields(Each(m_teams, kTeamFields), m_settings, m_nextTeam, m_clock, m_invites, m_applies)));
}
// The locals start at 1 for the next team and 1000 for the clock; the members change only when the
// whole list has read.
bool TeamServer::LoadShared(const std::string& record) {
    std::map<std::int64_t, Team> teams;
    std::map<std::int64_t, int> settings;
    std::int64_t next = 1;
    int clock = 1000;
    decltype(m_invites) invites;
    decltype(m_applies) applies;
    if (!Read(record, [&](const Json& j) {
            return Get(j, Fields(Each(teams, kTeamFields), settings, next, clock, invites, applies));
        }))
        return false;
    m_teams = std::move(teams);
    m_settings = std::move(settings);
    // Restored with the teams, so a new team does not get the id of a kept one.
    m_nextTeam = next;
    m_clock = clock;
    m_invites = std::move(invites);
    m_applies = std::move(applies);
    return true;
}

std::string CastleWarServer::SaveShared() {
    // Copied into an int, since the enum's own type is not what the record holds; LoadShared turns
    // it back after a range check.
    const int state = m_state;
    return Encode(Put(Fields(m_startMs, state, m_host, m_applicants, m_applyTime, m_losers, m_warsFought,
                             m_history, Each(m_claims, kCastleClaimFields), Each(m_worships, kWorshipFields),
                             m_holders, m_scores, m_warOver)));
}
bool CastleWarServer::LoadShared(const std::string& record) {
    // The start and the state begin at the present values and not at 0, so both stay valid before
    // the record is read.
    std::int64_t startMs = m_startMs, host = 0;
    int state = m_state, fought = 0;
    std::vector<std::int64_t> applicants;
    std::map<std::int64_t, std::int64_t> applyTime;
    std::set<std::int64_t> losers;
    std::vector<std::pair<std::int32_t, std::string>> history;
    std::map<std::int64_t, Claims> claims;
    std::map<std::int64_t, Worships> worships;
    // The statues' holders and scores came later: a record without them leaves the war's map as new.
    std::int64_t holders[3] = {0, 0, 0};
    std::map<std::int64_t, std::int32_t> scores;
    bool warOver = false;
    // The state has to lie between kClosed and kFighting, both included. The test stands before
    // the first assignment, so a number outside the enum rejects the record with nothing changed.
    if (!Read(record,
              [&](const Json& j) {
                  return Get(j, Fields(startMs, state, host, applicants, applyTime, losers, fought, history,
                                       Each(claims, kCastleClaimFields), Each(worships, kWorshipFields),
                                       holders, scores, warOver));
              }) ||
        state < kClosed || state > kFighting)
        return false;
    // The war's clock goes on from the first run's start: the rounds fought stay fought.
    m_startMs = startMs;
    m_state = static_cast<State>(state);
    m_host = host;
    m_applicants = std::move(applicants);
    m_applyTime = std::move(applyTime);
    m_losers = std::move(losers);
    m_warsFought = fought;
    m_history = std::move(history);
    m_claims = std::move(claims);
    m_worships = std::move(worships);
    // Plain arrays cannot be assigned, so the three holders are copied one by one.
    std::copy(std::begin(holders), std::end(holders), std::begin(m_holders));
    m_scores = std::move(scores);
    m_warOver = warOver;
    return true;
}

}  // namespace DevServer
