// Where the player may teleport to, and the refusals told to the player.
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/ShoesUseType.h"
#include "helpers/Vector3SCChange.h"
#include "net/MapServer.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "protocol/block_12xxx.pb.h"

namespace {

void Popup(int languageId) {
    HelperHooks::PopupText()(GameHelpers::Language(languageId), 2);
}

void Floating(const std::string& text) {
    HelperHooks::FloatingText()(text);
}

// Format puts the value into the language text, so one text serves every map's or copy's limit.
// The refusals pass the required value here, not the value the player has.
void Floating(int languageId, int value) {
    Floating(Format(GameHelpers::Language(languageId), value));
}

// The NPC's map and world position from its "map,x,y,z" cell; none when it does not hold four
// integers.
struct NpcPlace {
    std::int32_t map = 0;
    Engine::Vector3 pos{};
};
// Reads the cell part by part and gives a place only for exactly four integers. For example
// "3,10,0,25" becomes map 3 at position (10, 0, 25), while three parts, five parts or a part that
// is no integer give none. An unknown NPC also gives none.
std::optional<NpcPlace> PlaceOfNpc(std::int32_t npcId) {
    const NpcDef* npc = NpcDefManagerInstance::instance().GetDataByID(npcId);
    if (!npc)
        return std::nullopt;
    std::int32_t v[4] = {};
    std::size_t count = 0, start = 0;
    const std::string_view des = npc->m_des;
    for (;;) {
        const std::size_t end = des.find(',', start);
        // After a trailing comma start equals the length of the text, which substr accepts and
        // answers with an empty part. At the last part end is npos and is passed on as "up to the
        // end".
        const std::string_view part = des.substr(start, end == std::string_view::npos ? end : end - start);
        // The count is tested before the parse because the parse writes to v[count]; a fifth part
        // would otherwise be written past the array.
        if (count == 4 || !TableHelper::TryParseInt32(part, v[count]))
            return std::nullopt;
        ++count;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (count != 4)
        return std::nullopt;
    return NpcPlace{
        v[0], Engine::Vector3(static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]))};
}

bool CurrentMapIsOneOf(std::initializer_list<Map_Type> types) {
    // Asked once before the loop, so every comparison uses the same answer.
    const Map_Type current = HelperHooks::CurrentMapType()();
    for (Map_Type t : types)
        if (current == t)
            return true;
    return false;
}

}  // namespace

// True means refused, and the popup has then already been shown, so a caller only has to stop.
// This is the opposite sense of the Can... methods, where true lets the player go on.
bool GameHelpers::RestrictTeleport() {
    using M = Map_Type;
    if (!CurrentMapIsOneOf({M::Feast, M::KungFu, M::SandCityWar, M::ExorciseDemons, M::BraveTrials,
                            M::FamTreasure, M::NewShaBaKe, M::Demonstration, M::GuildBoss, M::GuildPVP}))
        return false;
    Popup(100101002);
    return true;
}

// Keeps its own list, which is not a copy of the one in RestrictTeleport: Dreamland_Map, Tower,
// FightLand and BossHome are refused only here, and Demonstration only there. A new map type has
// to be considered for both.
bool GameHelpers::RestrictTeleportItem() {
    using M = Map_Type;
    if (!CurrentMapIsOneOf({M::Dreamland_Map, M::Tower, M::FightLand, M::Feast, M::KungFu, M::SandCityWar,
                            M::ExorciseDemons, M::BraveTrials, M::FamTreasure, M::BossHome, M::NewShaBaKe,
                            M::GuildBoss, M::GuildPVP}))
        return false;
    Popup(100101003);
    return true;
}

// With showLog false the answer is the same but silent, for callers that only want to know.
bool GameHelpers::GetMapTypeCanHandle(bool showLog) const {
    if (!CurrentMapIsOneOf({Map_Type::Tower, Map_Type::FightLand}))
        return true;
    if (showLog)
        Floating(Language(70347));
    return false;
}

// Level is tested before zsLevel and the first failure returns, so the player sees one message at
// a time. Both limits are inclusive: a minimum of 50 refuses 49 and lets 50 pass. An unknown map
// is refused without a message.
bool GameHelpers::CanTransportToMap(std::int32_t mapID, std::int32_t level, std::int32_t zsLevel) const {
    const MapDef* map = MapDefManagerInstance::instance().GetDataByID(mapID);
    if (!map)
        return false;
    if (level < map->m_minLevel) {
        Floating(1011551, map->m_minLevel);
        return false;
    }
    if (zsLevel < map->m_minZhuansheng) {
        Floating(1011115, map->m_minZhuansheng);
        return false;
    }
    return true;
}

// Adds the teleport right in front of the map's own limits. Without the right the map is not
// looked at, and the message names the level from unlock row 29, or 0 when that row is missing.
bool GameHelpers::CanTransferToMap(std::int32_t mapID, std::int32_t level, std::int32_t zsLevel) const {
    if (!HelperHooks::HasTeleportRight()()) {
        const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(29);
        Floating(1011646, unlock ? unlock->m_level : 0);
        return false;
    }
    return CanTransportToMap(mapID, level, zsLevel);
}

bool GameHelpers::CanTransferToCopyMap(std::int32_t copyID, std::int32_t level, std::int32_t zsLevel,
                                       bool needEvent) const {
    const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(copyID);
    if (!copy)
        return false;
    // The refusal is chosen first and shown later, so needEvent changes only the message and never
    // the answer. A refusal of 0 means that no limit failed; an unknown copy has already returned
    // without a message.
    int refusal = 0, value = 0;
    if (level < copy->m_enterLevel)
        refusal = 1011551, value = copy->m_enterLevel;
    else if (zsLevel < copy->m_enterZhuansheng)
        refusal = 1011115, value = copy->m_enterZhuansheng;
    else if (zsLevel > copy->m_maxenterZhuansheng)
        refusal = 1011116, value = copy->m_maxenterZhuansheng;
    if (refusal == 0)
        return true;
    if (needEvent)
        Floating(refusal, value);
    return false;
}

// Finds the copy's map and tests the level against the map's range, both ends included, not
// against the copy's own entry limits. It refuses silently, also when the copy or its map is
// unknown.
bool GameHelpers::CanTransferToHuanJing(std::int32_t copyID, std::int32_t level) const {
    const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(copyID);
    if (!copy)
        return false;
    const MapDef* map = MapDefManagerInstance::instance().GetDataByID(copy->m_mapID);
    return map && map->m_minLevel <= level && level <= map->m_maxLevel;
}

bool GameHelpers::CanTransferToNeiCheng() const {
    // No value means that no flag was found, which is logged; a flag with an empty league name is
    // a normal answer and is handled below.
    const std::optional<std::string> theirs = HelperHooks::NearFlagLeague()();
    if (!theirs) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "CanTransferToNeiCheng: no outer flag of the castle found");
        return false;
    }
    const std::string mine = HelperHooks::PlayerLeagueName()();
    // Both names must be non-empty, since a player without a league would otherwise match a flag
    // without one.
    return !mine.empty() && !theirs->empty() && mine == *theirs;
}

// Goes through the grounds for flying one after another and stops at the first that holds. The
// shoe offer at the end is a side effect of a refusal, so this is no silent query.
bool GameHelpers::GetCanFly() const {
    if (HelperHooks::HasTeleportRight()())
        return true;
    if (GetPileNumber(40000004) >= 1)
        return true;
    std::int32_t vipNeed = 0, levelNeed = 0;
    if (const GlobalVariableDef* global = globalVariable()) {
        std::vector<std::string_view> parts;
        const std::string_view text = global->m_flyshoe;
        std::size_t start = 0;
        // The loop runs one step past the last character so that the final part, which has no
        // separator after it, is also closed. A text such as "5;80" gives "5" and "80", so VIP
        // level 5 or level 80 is enough.
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == ',' || text[i] == ';') {
                parts.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        // With any other number of parts, or without the global row, both thresholds stay 0, and a
        // level of 0 or more then passes the test below.
        if (parts.size() == 2) {
            if (!TableHelper::TryParseInt32(parts[0], vipNeed))
                vipNeed = 0;
            if (!TableHelper::TryParseInt32(parts[1], levelNeed))
                levelNeed = 0;
        }
    }
    if (VIPLevel() >= vipNeed || level() >= levelNeed)
        return true;
    HelperHooks::OfferFlyingShoes()();
    return false;
}

// Runs its checks from the cheapest to those that may show a message, and changes no state before
// all of them have passed. Then it marks the map change, sends the request and starts the delayed
// click on the NPC.
void GameHelpers::GotoNPC(std::int32_t npcId) {
    if (!instance().GetMapTypeCanHandle(true) || npcId == 0)
        return;
    const std::optional<NpcPlace> place = PlaceOfNpc(npcId);
    if (!place) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "GotoNPC: NPC " + std::to_string(npcId) + " has no place of map,x,y,z");
        return;
    }
    if (HelperHooks::IsChangingMap()() || RestrictTeleport())
        return;
    if (!instance().CanTransferToMap(place->map, level(), ZSLevel()))
        return;
    // Set before the request is sent: while the flag stays set, another call stops at the
    // IsChangingMap test and sends no second request.
    HelperHooks::SetChangingMap()(true);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    msg.set_map_data_id(place->map);
    std::int32_t x = 0, y = 0, z = 0;
    // The request carries integers, so the world position is converted to the server's form first.
    Vector3SCChange::C2S(place->pos, x, y, z);
    msg.set_x(x);
    msg.set_y(y);
    msg.set_z(z);
    msg.set_use_type(static_cast<std::int32_t>(eShoesUseType::NPC));
    msg.set_use_id(npcId);
    if (DebugHelper::m_debug) {
        const auto [useType, useId] = HelperHooks::AutoPlayUse()();
        DebugHelper::Log(DebugTypeEnum::MsgLog, "GotoNPC: transfer shoes, auto-play use type " +
                                                    std::to_string(useType) + ", use id " +
                                                    std::to_string(useId));
    }
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    HelperHooks::CloseCommonHint()();
    AudioPlayHelper::PlaySFX(4032);
    // A move within the current map waits 1 second before the NPC is clicked, a move to another
    // map 3 seconds.
    const float delay = place->map == HelperHooks::CurrentMapId()() ? 1.0f : 3.0f;
    (void)AppEntry::Runner()()->StartRoutine(delayOpenUI(delay, npcId));
}

// Both parameters are taken by value because the routine goes on after GotoNPC has returned;
// references to its locals would no longer be valid then.
Engine::Routine GameHelpers::delayOpenUI(float delayOpenTime, std::int32_t npcId) {
    co_await Engine::Seconds{delayOpenTime};
    HelperHooks::ClickNpc()(npcId);
}
