/*
 * Answers the requests for magic gear, equipment refining and the refine copy from tables loaded
 * into MagicRefineData, keeping each role's progress in a Role record reached through Of. Handle
 * parses a request, passes the work to a helper and sends the reply; costs in table cells are read
 * by Cost and taken from the ItemStore by Pay. Fights span several calls: StageAsked notes a
 * pending stage that StageWon turns into progress, while BossCopyAsked, BossCopyEntered and
 * BossWon do the same for an armour boss in that order. A win pushes the updated record to the
 * client.
 */
#include "MagicRefineServer.h"
#include "GameCodeId.h"

#include <optional>
#include <string_view>

#include "TableFile.h"
#include "config/GodRefineDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/Instances.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// gs2c_chat_system's floating line.
constexpr int kFloatingLine = 1;

// "id,count" (anything after a further comma ignored), or nothing when malformed.
std::optional<std::pair<int, int>> Cost(std::string_view cell) {
    // "12,3,9" gives id 12 and count 3, while "12" has no comma and gives nothing.
    const auto comma = cell.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = cell.substr(comma + 1);
    // With no second comma find returns npos, and substr then keeps the whole rest.
    rest = rest.substr(0, rest.find(','));
    std::int32_t id = 0, count = 0;
    // A negative count is malformed, but zero passes, and Pay takes that as free.
    if (!TableHelper::TryParseInt32(cell.substr(0, comma), id) || !TableHelper::TryParseInt32(rest, count) ||
        count < 0)
        return std::nullopt;
    return std::make_pair(id, count);
}

// Refining place of each equipment part.
int Place(int part) {
    // Indexed by part, so part 5 has place 1 and its refine rows start at 1001. Parts 3 and 8
    // share place 8, and parts 4 and 7 share place 9: they climb the same rows but are kept apart
    // in Role::refines.
    static constexpr int places[] = {4, 3, 5, 8, 9, 1, 2, 9, 8, 6, 7, 11, 12, 13, 14};
    // Place 0 stands for a part outside 0 to 14; Refine tests for it before looking up a row.
    return part >= 0 && part < 15 ? places[part] : 0;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// managers, and unique_ptr needs the complete types to destroy them.
MagicRefineData::MagicRefineData()
    : levels(std::make_unique<MagicalWeaponDefManager>()),
      bosses(std::make_unique<MagicalWeaponChallengeDefManager>()),
      refines(std::make_unique<GodRefineDefManager>()),
      stages(std::make_unique<BreakTheSkyDefManager>()),
      monsters(std::make_unique<MonsterPropertyDefManager>()) {}
MagicRefineData::~MagicRefineData() = default;

bool MagicRefineData::Load(const std::string& resources, std::string* error) {
    // The first table that fails ends the chain, so the ones after it stay unloaded.
    return LoadTable(*levels, resources, error) && LoadTable(*bosses, resources, error) &&
           LoadTable(*refines, resources, error) && LoadTable(*stages, resources, error) &&
           LoadTable(*monsters, resources, error);
}

MagicRefineServer::Role& MagicRefineServer::Of(std::int64_t role) {
    // Creates the role on first use. References into a std::map survive later insertions, so
    // callers may hold the Role while other roles are added.
    Role& r = m_roles[role];
    if (r.stocked)
        return r;
    // Set before the materials are handed out, so a role is stocked at most once even if a row is
    // missing or its cost cannot be read.
    r.stocked = true;
    // Material of the first weapon level and of the first refine of the weapon part.
    if (const MagicalWeaponDef* first = m_data.levels->GetDataByID(1001))
        if (const auto cost = Cost(std::string_view(first->m_consume)))
            m_items.Add(role, cost->first, kStartMaterials);
    if (const GodRefineDef* first = m_data.refines->GetDataByID(Place(5) * 1000 + 1))
        if (const auto cost = Cost(std::string_view(first->m_consume)))
            m_items.Add(role, cost->first, kStartMaterials);
    return r;
}

void MagicRefineServer::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) {
    // Only parts refined at least once have an entry; a part without one is left out of the
    // property.
    for (const auto& [part, row] : Of(role).refines) {
        auto* refine = property.add_refines();
        refine->set_part(part);
        refine->set_id(row);
    }
}

bool MagicRefineServer::Pay(std::int64_t role, const std::string& cost, const ItemStore::Send& send) {
    const auto c = Cost(cost);
    // A cell that Cost cannot read counts as nothing to pay, so the step it belongs to goes ahead.
    if (!c)
        return true;
    // The bag is counted before anything is taken, so a short role loses nothing.
    if (m_items.BagCount(role, c->first) < c->second)
        return false;
    return c->second == 0 || m_items.Take(role, c->first, c->second, send);
}

void MagicRefineServer::SendInfo(std::int64_t role, const ItemStore::Send& send) {
    const Role& r = Of(role);
    ProtoNetWorkMessage::gs2c_magic_info info;
    info.set_weapon_id(r.weapon);
    info.set_armor_id(r.armor);
    // Sends the whole boss record, not a change. Bosses never beaten have no entry here.
    for (const auto& [boss, state] : r.bosses) {
        auto* b = info.add_armor_boss_info();
        b->set_boss_data_id(boss);
        b->set_state(state);
    }
    send(Id(GameCode::cmd_gs2c_magic_info), info);
}

int MagicRefineServer::LevelUp(std::int64_t role, int type, int levelType, int* curId,
                               const ItemStore::Send& send) {
    Role& r = Of(role);
    // A reference to the role's own field, so each step of the climb below is stored at once.
    int& id = type == 1 ? r.weapon : r.armor;
    *curId = id;
    // The multi-level button climbs while the material lasts, at most one stage's worth.
    const int steps = levelType == 2 ? 10 : 1;
    int climbed = 0;
    for (; climbed < steps; ++climbed) {
        // The first weapon row is 1001 and the first armor row 2001; after that the ids run on by
        // one, and the first missing id ends the ladder.
        const int next = id == 0 ? (type == 1 ? 1001 : 2001) : id + 1;
        const MagicalWeaponDef* row = m_data.levels->GetDataByID(next);
        if (!row)
            break;
        // Each level is paid before the id moves, and levels already paid for stay when a later
        // one fails. From 1003 with material for two more levels, a ten-step climb ends at 1005
        // and still returns 0.
        if (!Pay(role, std::string(row->m_consume), send))
            break;
        id = next;
    }
    *curId = id;
    if (climbed > 0)
        return 0;
    // Nothing was climbed, so the same next row is looked up again to tell the two causes apart:
    // if it exists the material was short, otherwise the ladder has ended.
    const int next = id == 0 ? (type == 1 ? 1001 : 2001) : id + 1;
    return m_data.levels->GetDataByID(next) ? kLevelShort : kNoRow;
}

int MagicRefineServer::Refine(std::int64_t role, int part, int* rowId, const ItemStore::Send& send) {
    Role& r = Of(role);
    const auto held = r.refines.find(part);
    // A part never refined starts at the first row of its place: part 5 gives 1 * 1000 + 1 = 1001,
    // and the next refine gives 1002.
    const int next = held != r.refines.end() ? held->second + 1 : Place(part) * 1000 + 1;
    *rowId = held != r.refines.end() ? held->second : 0;
    // The place test keeps an unknown part from asking for row 1. The caller's rowId already holds
    // the current row, so a refusal reports the part unchanged.
    const GodRefineDef* row = Place(part) != 0 ? m_data.refines->GetDataByID(next) : nullptr;
    if (!row)
        return kRefineNoRow;
    if (!Pay(role, std::string(row->m_consume), send))
        return kRefineShort;
    // Stored only after the payment went through.
    r.refines[part] = next;
    *rowId = next;
    return 0;
}

int MagicRefineServer::BossCopyEntered(std::int64_t role) {
    Role& r = Of(role);
    // The asked boss becomes the fought one and the request is used up, so entering again without
    // a new ask yields 0.
    r.fightingBoss = r.pendingBoss;
    r.pendingBoss = 0;
    return r.fightingBoss;
}

void MagicRefineServer::BossWon(std::int64_t role, const ItemStore::Send& send) {
    // A boss already in the record keeps its state, so beating it again does not turn a taken
    // reward, 1, back into a waiting one, 0.
    Role& r = Of(role);
    if (r.fightingBoss == 0)
        return;
    // Beaten; its reward waits to be taken.
    if (!r.bosses.count(r.fightingBoss))
        r.bosses[r.fightingBoss] = 0;
    // Cleared so that a second report of the same win returns early.
    r.fightingBoss = 0;
    SendInfo(role, send);
}

void MagicRefineServer::SendCopyInfo(std::int64_t role, const ItemStore::Send& send) {
    const Role& r = Of(role);
    ProtoNetWorkMessage::gs2c_refine_copy_info info;
    // The current copy id is left unset until a first stage is cleared.
    if (r.clearedStage > 0)
        info.set_cur_copy_id(r.clearedStage);
    info.set_challenge_cnt(r.challenges);
    for (const int chapter : r.chapterAwards)
        info.add_chapter_awards(chapter);
    send(Id(GameCode::cmd_gs2c_refine_copy_info), info);
}

std::vector<std::pair<int, int>> MagicRefineServer::StageRewards(int stage) const {
    std::vector<std::pair<int, int>> rewards;
    const BreakTheSkyDef* row = m_data.stages->GetDataByID(stage);
    // The path runs from the stage row to its monster row to that monster's drop list; a gap in it
    // gives an empty list.
    const MonsterPropertyDef* boss = row ? m_data.monsters->GetDataByID(row->m_monsterId) : nullptr;
    // A list of "5;0;7" yields one of item 5 and one of item 7.
    if (boss)
        for (const int item : TableHelper::NormalDecodeToInt(boss->m_dropitem_list.view(), ';'))
            if (item > 0)
                rewards.emplace_back(item, 1);
    return rewards;
}

int MagicRefineServer::StageLevel(int stage) const {
    const BreakTheSkyDef* row = m_data.stages->GetDataByID(stage);
    const MonsterPropertyDef* boss = row ? m_data.monsters->GetDataByID(row->m_monsterId) : nullptr;
    // Without a stage or monster row the level is 0.
    return boss ? boss->m_level : 0;
}

int MagicRefineServer::StageAsked(std::int64_t role, int stage, int level, const ItemStore::Send& send) {
    Role& r = Of(role);
    // Cleared first, so a refused request also drops whatever stage was pending before.
    r.pendingStage = 0;
    const BreakTheSkyDef* row = m_data.stages->GetDataByID(stage);
    const BreakTheSkyDef* last = r.clearedStage > 0 ? m_data.stages->GetDataByID(r.clearedStage) : nullptr;
    // The ladder follows the table's m_nextID, not id + 1. Before the first clear, or when the
    // cleared stage has no row, the next stage is the first one.
    const int next = last ? last->m_nextID : kFirstStage;
    int line = 0;
    // With 1003 cleared and 1004 next, 1004 is open, 1006 is closed, and 1002 may be fought again
    // while a challenge is left. The challenge is only checked here; StageWon takes it.
    if (!row || (stage != next && stage > r.clearedStage))
        line = kClosedLine;
    else if (stage <= r.clearedStage && r.challenges <= 0)
        line = kNoChallengeLine;
    else if (level < StageLevel(stage))
        line = kLevelLine;
    if (line == 0) {
        r.pendingStage = stage;
        return row->m_monsterId;
    }
    ProtoNetWorkMessage::gs2c_chat_system refusal;
    refusal.set_display_type(kFloatingLine);
    refusal.set_code(line);
    // This line is chosen only after the row was found, so row is not null here. The text takes
    // the stage's name and the level needed, in that order.
    if (line == kLevelLine) {
        refusal.add_args()->set_common_str(std::string(row->m_name));
        refusal.add_args()->set_common_str(std::to_string(StageLevel(stage)));
    }
    send(Id(GameCode::cmd_gs2c_chat_system), refusal);
    return 0;
}

int MagicRefineServer::ChapterAward(std::int64_t role, int chapter, const ItemStore::Send& send) {
    Role& r = Of(role);
    if (r.chapterAwards.count(chapter))
        return kAwardRefused;
    // Every stage of the chapter cleared; its fifth names the award.
    const BreakTheSkyDef* fifth = nullptr;
    bool any = false;
    // Looks at the whole table, since a chapter's stages are known only by their m_chapter. One
    // stage above the furthest cleared is enough to refuse.
    for (const auto& [id, row] : m_data.stages->data()) {
        if (row.m_chapter != chapter)
            continue;
        any = true;
        if (id > r.clearedStage)
            return kAwardRefused;
        if (row.m_number == 5)
            fifth = &row;
    }
    const auto award = fifth ? Cost(std::string_view(fifth->m_boxReward)) : std::nullopt;
    if (!any || !award || award->second <= 0)
        return kAwardRefused;
    // Room is checked before the award is given and recorded, so a role with a full bag can ask
    // again later.
    if (!m_items.HasRoomForAll(role, {*award}))
        return kAwardBagFull;
    m_items.Gain(role, award->first, award->second, send);
    r.chapterAwards.insert(chapter);
    return 0;
}

int MagicRefineServer::StageBoss(std::int64_t role) {
    // The pending stage stays set after this call, so asking again names the same boss until
    // StageWon, StageDropped or another StageAsked changes it.
    const BreakTheSkyDef* row = m_data.stages->GetDataByID(Of(role).pendingStage);
    return row ? row->m_monsterId : 0;
}

void MagicRefineServer::StageWon(std::int64_t role, const ItemStore::Send& send) {
    Role& r = Of(role);
    if (r.pendingStage == 0)
        return;
    // A new stage moves the record forward at no cost, while an already cleared one takes a
    // challenge: with 1004 cleared, winning 1005 sets 1005, but winning 1002 only lowers the
    // challenges, say from 3 to 2.
    if (r.pendingStage > r.clearedStage)
        r.clearedStage = r.pendingStage;
    else if (r.challenges > 0)
        --r.challenges;
    // Ends the fight, so a repeated report of the win cannot take a second challenge.
    r.pendingStage = 0;
    SendCopyInfo(role, send);
}

bool MagicRefineServer::Handle(std::int64_t role, int id, const std::string& body,
                               const ItemStore::Send& send) {
    // True means the message belongs here, even when its body was malformed or the request
    // refused; false leaves the id to the caller.
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_magic_info:
            SendInfo(role, send);
            return true;
        case GameCode::cmd_c2gs_magic_level: {
            ProtoNetWorkMessage::c2gs_magic_level ask;
            ProtoNetWorkMessage::gs2c_magic_level reply;
            // The type is checked here because LevelUp treats everything other than 1 as armor.
            const bool parsed = ask.ParseFromString(body) && (ask.type() == 1 || ask.type() == 2);
            int cur = 0;
            reply.set_ret_code(parsed ? LevelUp(role, ask.type(), ask.level_type(), &cur, send) : kNoRow);
            reply.set_type(ask.type());
            reply.set_cur_id(cur);
            send(Id(GameCode::cmd_gs2c_magic_level), reply);
            return true;
        }
        case GameCode::cmd_c2gs_magic_reward: {
            ProtoNetWorkMessage::c2gs_magic_reward ask;
            ProtoNetWorkMessage::gs2c_magic_reward reply;
            // Stands unless the checks below pass, so it answers a malformed body, a boss not
            // beaten, a reward already taken and a missing row alike.
            int code = kRewardUnknown;
            if (ask.ParseFromString(body)) {
                Role& r = Of(role);
                const auto boss = r.bosses.find(ask.boss_data_id());
                const MagicalWeaponChallengeDef* row = m_data.bosses->GetDataByID(ask.boss_data_id());
                if (boss != r.bosses.end() && boss->second == 0 && row) {
                    // A row with no price skips the charge. When the ingots are short the state
                    // stays 0 and the reward can be asked for again.
                    if (row->m_consume > 0 &&
                        !m_items.Charge(role, ItemStore::kIngots, row->m_consume, 0, send)) {
                        code = kRewardGold;
                    } else {
                        for (const std::string& entry : TableHelper::NormalDecode(std::string(row->m_reward)))
                            if (const auto item = Cost(entry))
                                m_items.Gain(role, item->first, item->second, send);
                        // Marks the reward taken, so the next request for it fails the state test
                        // above.
                        boss->second = 1;
                        code = 0;
                    }
                }
            }
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_magic_reward), reply);
            return true;
        }
        case GameCode::cmd_c2gs_equip_refine: {
            ProtoNetWorkMessage::c2gs_equip_refine ask;
            ProtoNetWorkMessage::gs2c_equip_refine reply;
            int row = 0;
            const bool parsed = ask.ParseFromString(body);
            // Refine fills row on refusal too, so the reply shows the part's current row, or 0 if
            // it was never refined.
            reply.set_ret_code(parsed ? Refine(role, ask.part(), &row, send) : kRefineNoRow);
            if (parsed) {
                reply.mutable_refine()->set_part(ask.part());
                reply.mutable_refine()->set_id(row);
            }
            send(Id(GameCode::cmd_gs2c_equip_refine), reply);
            return true;
        }
        case GameCode::cmd_c2gs_refine_copy_info:
            SendCopyInfo(role, send);
            return true;
        case GameCode::cmd_c2gs_refine_copy_award: {
            ProtoNetWorkMessage::c2gs_refine_copy_award ask;
            ProtoNetWorkMessage::gs2c_refine_copy_award reply;
            const int code =
                ask.ParseFromString(body) ? ChapterAward(role, ask.chapter_id(), send) : kAwardRefused;
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_refine_copy_award), reply);
            // The client learns the award taken only from the record.
            if (code == 0)
                SendCopyInfo(role, send);
            return true;
        }
        case GameCode::cmd_c2gs_refine_copy_mopup: {
            ProtoNetWorkMessage::c2gs_refine_copy_mopup ask;
            ProtoNetWorkMessage::gs2c_refine_copy_mopup reply;
            Role& r = Of(role);
            // Only a cleared stage is mopped up, a challenge each, its drops all into the bag.
            const bool cleared = ask.ParseFromString(body) && r.challenges > 0 &&
                                 ask.copy_id() >= kFirstStage && ask.copy_id() <= r.clearedStage &&
                                 m_data.stages->GetDataByID(ask.copy_id());
            const auto rewards = cleared ? StageRewards(ask.copy_id()) : std::vector<std::pair<int, int>>{};
            // All drops must fit together before a challenge is spent; a full bag costs the role
            // nothing.
            const bool room = cleared && m_items.HasRoomForAll(role, rewards);
            reply.set_ret_code(!cleared ? kMopupRefused : !room ? kMopupBagFull : 0);
            if (room) {
                --r.challenges;
                for (const auto& [item, count] : rewards) {
                    m_items.Gain(role, item, count, send);
                    auto* drop = reply.add_items();
                    drop->set_item_id(item);
                    drop->set_num(count);
                }
            }
            send(Id(GameCode::cmd_gs2c_refine_copy_mopup), reply);
            // The reply carries only the drops, so the lowered challenge count goes out with the
            // record.
            if (room)
                SendCopyInfo(role, send);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
