/*
 * Keeps the registry of other players' units together with two tables under the same ids: the
 * stored fashions and the shown set that limits how many bodies are drawn. Create fills all three,
 * and Del and Clear empty them together. A change of the display setting rebuilds the shown set,
 * and pets are told to follow it. The searches and CanKill walk or test the registered units
 * against the own player's PK mode, team and guild.
 */
#include "world/units/PlayerManager.h"

#include <optional>

#include "platform/Transform.h"
#include "world/player/MainCharacter.h"

#include <cmath>
#include <random>

#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Transform.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/PetManager.h"
#include "world/units/RadarDots.h"
#include "world/units/UIObjectBind.h"
#include "world/units/UnitHooks.h"

namespace {

PK_Model OwnPkMode() {
    return static_cast<PK_Model>(GameHelpers::playerInfo().m_pkState);
}

bool InOwnTeam(std::int64_t id) {
    // A linear walk over the current team list; an empty list makes everyone a stranger.
    for (std::int64_t member : UnitHooks::TeamMembers()())
        if (member == id)
            return true;
    return false;
}

bool InBand(const std::vector<std::vector<std::int32_t>>& bands, std::size_t i, std::int32_t v) {
    // Both ends belong to the band: with {10, 20}, the values 10 and 20 match and 21 does not. A
    // missing band, or one with fewer than two numbers, matches nothing.
    return i < bands.size() && bands[i].size() >= 2 && bands[i][0] <= v && v <= bands[i][1];
}

float DistanceTo(const PlayerBase* p, float x, float y, float z) {
    const Engine::Vector3 pos = p->transform()->position();
    const float dx = pos.x - x, dy = pos.y - y, dz = pos.z - z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool OnFightLand() {
    return SceneHelper::s_currentMapType == Map_Type::FightLand;
}

}  // namespace

PlayerManager::PlayerManager() {
    // The handler is bound to this object, so the destructor has to take it out again.
    SEM::instance().AddEvent(Scene::SceneEventEnum::ShowPlayerTypeChange, this,
                             &PlayerManager::ShowPlayerTypeChange);
}

PlayerManager::~PlayerManager() {
    // At shutdown the event manager may be gone first; then there is nothing left to unregister
    // from.
    if (SEM::HasInstance())
        SEM::instance().RemoveEvent(Scene::SceneEventEnum::ShowPlayerTypeChange, this,
                                    &PlayerManager::ShowPlayerTypeChange);
}

PlayerBase* PlayerManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_player& msg) {
    // A known id leaves the existing unit untouched and ignores the new message, so callers must
    // handle null.
    if (m_dic.Contains(id))
        return nullptr;
    PlayerBase* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerBase>();
    // SetInfo comes first because the position, the move and the shown set below all read from
    // Info().
    unit->Info().SetInfo(msg);
    unit->transform()->set_position(unit->Info().m_pos);
    unit->SwitchStateWhenStart(msg.charstate());
    unit->m_showWing = LocallySaveFile::instance().ShowWing();
    // Without a path the unit stands still and gets a random heading, so that a standing crowd
    // does not face one way. With one, it is sent towards the first waypoint, both times being 0.
    if (msg.posinfos().empty()) {
        static std::mt19937 random{std::random_device{}()};
        std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
        unit->transform()->set_eulerAngles({0, angle(random), 0});
    } else {
        const auto& first = msg.posinfos(0);
        unit->Move(unit->Info().m_pos, GameCharacterInfo::WirePosition(first.x(), first.y(), 0), 0, 0);
    }
    m_dic.Add(id, unit);
    // PlayerBase looks its clothes, weapon and helmet up in this list by player id. Assigning
    // replaces whatever was left under the id.
    m_fashionInfosDic[id].assign(msg.fashions().begin(), msg.fashions().end());
    // On the arena map every other player is the mirror opponent, which the client drives.
    if (OnFightLand())
        UnitHooks::ArenaOpponentShown()(*unit);
    // Comes last, as it decides whether the unit is drawn and uses the id that SetInfo stored.
    AddShowPlayer(unit);
    return unit;
}

bool PlayerManager::Del(std::int64_t id) {
    if (!m_dic.Contains(id))
        return false;
    // The registry can hold an id whose unit no longer exists. A live unit leaves the shown set
    // before it is destroyed, since RemoveShowPlayer reads its Info(); for a dead one the bare id
    // is enough to correct the count.
    if (PlayerBase* unit = m_dic.Find(id)) {
        RemoveShowPlayer(unit);
        unit->Destroy();
    } else {
        ForgetShown(id);
    }
    m_dic.Remove(id);
    m_fashionInfosDic.erase(id);
    return true;
}

void PlayerManager::Clear() {
    // The entries stay in the map while the units are destroyed, so the loop's iterator is not
    // disturbed; the map is emptied afterwards.
    for (const auto& [id, unit] : m_dic)
        if (PlayerBase* p = unit.Get())
            p->Destroy();
    ClearShown();
    m_dic.Clear();
    m_fashionInfosDic.clear();
}

// The pointer leads into the table. It outlives insertions of other ids, but not a Del of this id
// or a Clear, so it should not be kept.
const std::vector<ProtoNetWorkMessage::fashion_info>* PlayerManager::GetFashonInfos(std::int64_t id) const {
    const auto it = m_fashionInfosDic.find(id);
    return it == m_fashionInfosDic.end() ? nullptr : &it->second;
}

std::optional<ProtoNetWorkMessage::fashion_info> PlayerManager::GetFashionInfoByPart(
    std::int64_t id, std::int32_t part) const {
    if (const auto* list = GetFashonInfos(id))
        for (const auto& f : *list)
            if (f.part() == part)
                return f;
    return std::nullopt;
}

void PlayerManager::PlayerOnChangeWingShow(bool show) {
    for (const auto& [id, player] : m_dic)
        if (PlayerBase* unit = player.Get())
            unit->ShowHideWing(show);
}

bool PlayerManager::GetIsShow(std::int64_t id) const {
    const bool* shown = m_showingDic.Find(id);
    return !shown || *shown;
}

void PlayerManager::AddShowPlayer(PlayerBase* player) {
    if (!player)
        return;
    const int limit = GameGlobalData::instance().NeedShowNumber();
    // The count is read before this player is entered. With a limit of 10 and 9 shown, the player
    // is drawn and the count becomes 10; the next arrival is entered as hidden.
    const bool show = m_shownCount < limit;
    player->ShowMesh(show);
    const std::int64_t id = player->Info().m_ID;
    EnterShown(id, show);
    PetManager::instance().SetPetShowHide(id, show);
}

void PlayerManager::RemoveShowPlayer(PlayerBase* player) {
    if (!player)
        return;
    const std::int64_t leaving = player->Info().m_ID;
    if (!m_showingDic.Contains(leaving))
        return;
    // ShowMesh enters a unit's state, so the walk below runs over copied ids rather than over the
    // registry itself.
    std::vector<std::int64_t> ids;
    for (const auto& [id, ref] : m_dic)
        ids.push_back(id);
    for (std::int64_t id : ids) {
        if (m_showingDic.Contains(id))
            continue;
        EnterShown(id, true);
        if (PlayerBase* p = m_dic.Find(id))
            p->ShowMesh(true);
        break;
    }
    // The leaving id stays in the set during the search, which keeps it from being picked as its
    // own successor.
    ForgetShown(leaving);
}

void PlayerManager::ShowPlayerTypeChange() {
    const GameGlobalData& global = GameGlobalData::instance();
    // With meshes switched off, the limit is 0 whatever the chosen type. A type outside the three
    // cases leaves the shown set as it is.
    if (!global.m_isShowPlayerMesh) {
        SwitchPlayerOnChangeShowType(0);
        return;
    }
    switch (global.ShowPlayerType()) {
        case SettingTogType::Low:
            SwitchPlayerOnChangeShowType(4);
            break;
        case SettingTogType::Mid:
            SwitchPlayerOnChangeShowType(10);
            break;
        case SettingTogType::High:
            SwitchPlayerOnChangeShowType(16);
            break;
        default:
            break;
    }
}

void PlayerManager::SwitchPlayerOnChangeShowType(int num) {
    const bool meshOn = GameGlobalData::instance().m_isShowPlayerMesh;
    // The set is rebuilt from nothing; the second loop relies on this, because an id found in it
    // can only have come from the team loop.
    ClearShown();
    int i = 0;
    for (std::int64_t id : UnitHooks::TeamMembers()()) {
        if (i < num) {
            PlayerBase* p = m_dic.Find(id);
            // A team member who is not in view takes no slot. With a limit of 4 and two of five
            // members in view, two slots remain for others.
            if (!p)
                continue;
            EnterShown(id, meshOn);
            p->ShowMesh(meshOn);
            ++i;
        } else {
            EnterShown(id, false);
        }
    }
    for (const auto& [id, ref] : m_dic) {
        if (m_showingDic.Contains(id))
            continue;
        PlayerBase* p = ref.Get();
        if (i < num) {
            EnterShown(id, meshOn);
            if (p)
                p->ShowMesh(meshOn);
            // The slot is used up even if the entry's unit is gone, since the id is entered either
            // way.
            ++i;
        } else {
            EnterShown(id, false);
            if (p)
                p->ShowMesh(false);
        }
    }
    // Copies the whole set into a plain map, so one call brings the pets in line with their
    // owners.
    std::unordered_map<std::int64_t, bool> shown;
    for (const auto& [id, b] : m_showingDic)
        shown[id] = b;
    PetManager::instance().SetPetShowHide(shown);
}

void PlayerManager::ChangeSpecialMine(const ProtoNetWorkMessage::gs2c_mine_change& message) {
    PlayerBase* player = Find(message.player_id());
    if (!player)
        return;
    auto& list = player->Info().m_mineList;
    // Looks at the live list, so an item id repeated within one message is also added just once.
    auto listed = [&list](std::int64_t itemId) {
        for (const auto& m : list)
            if (m.item_id() == itemId)
                return true;
        return false;
    };
    // Type 1 adds and type 2 removes, both matched by item id. Any other type leaves the list
    // alone but still refreshes the display below.
    if (message.op_type() == 1) {
        for (const auto& m : message.mines())
            if (!listed(m.item_id()))
                list.push_back(m);
    } else if (message.op_type() == 2) {
        std::erase_if(list, [&message](const ProtoNetWorkMessage::mine& held) {
            for (const auto& m : message.mines())
                if (m.item_id() == held.item_id())
                    return true;
            return false;
        });
    }
    if (UIObjectBind* bind = player->m_bind.Get())
        bind->SetMine(&player->Info(), player->Info().m_mineList);
}

// The first matching rule wins. A player of the own league is BULE even with a PK value inside a
// band, and a team member inside a band shows the band's colour, not GREEN.
NameCOLOR PlayerManager::GetPlayerNameColor(const GameCharacterInfo& info) const {
    const GamePlayerInfo& own = GameHelpers::playerInfo();
    const bool self = info.m_ID == own.m_ID;
    if (!self && !info.m_leagueName.empty() && info.m_leagueName == own.m_leagueName)
        return NameCOLOR::BULE;
    const auto& bands = GameHelpers::instance().PkValueInterval();
    if (InBand(bands, 0, info.m_pkValue))
        return NameCOLOR::GRAY;
    if (InBand(bands, 1, info.m_pkValue))
        return NameCOLOR::RED;
    if (!self && InOwnTeam(info.m_ID))
        return NameCOLOR::GREEN;
    if (info.m_pkValue != 0)
        return NameCOLOR::WHITE;
    // Reached with a PK value of 0 outside both bands: the own name is BULE when in a league,
    // otherwise WHITE.
    return self && !info.m_leagueName.empty() ? NameCOLOR::BULE : NameCOLOR::WHITE;
}

PlayerBase* PlayerManager::GetNear(float x, float y, float z, float range) const {
    // Starts above the range so that a unit at exactly the range can still be found. The strict
    // comparison below keeps the earlier registry entry when two are equally near.
    float best = range + 1;
    PlayerBase* found = nullptr;
    for (const auto& [id, ref] : m_dic) {
        PlayerBase* p = ref.Get();
        if (!p || p->m_bDead)
            continue;
        const float d = DistanceTo(p, x, y, z);
        if (d <= range && d < best) {
            best = d;
            found = p;
        }
    }
    return found;
}

void PlayerManager::GetAllNearPlayers(std::map<MessageCharacterController*, float>* dic, float x, float y,
                                      float z, float range) const {
    if (!dic)
        return;
    UnitDistanceList found;
    GetAllNearPlayers(&found, x, y, z, range);
    // insert keeps a distance already in the map for the same unit. The map is ordered by pointer,
    // so callers who need registry order should use the list form.
    dic->insert(found.begin(), found.end());
}

void PlayerManager::GetAllNearPlayers(UnitDistanceList* list, float x, float y, float z, float range) const {
    if (!list)
        return;
    // The results are appended and the list is not cleared first. Only the team and faction modes
    // leave anyone out by allegiance; in the others every living, visible player in range is
    // listed.
    const PK_Model mode = OwnPkMode();
    const std::int64_t teamId = UnitHooks::TeamId()();
    for (const auto& [id, ref] : m_dic) {
        PlayerBase* p = ref.Get();
        if (!p || p->m_bDead || p->isInvisible)
            continue;
        if (mode == PK_Model::Troops_Model && teamId != 0 && InOwnTeam(id))
            continue;
        if (mode == PK_Model::Faction_Model && UnitHooks::InOwnGuild()(id))
            continue;
        const float d = DistanceTo(p, x, y, z);
        if (d <= range)
            list->emplace_back(p, d);
    }
}

bool PlayerManager::CanKill(const PlayerBase* player) const {
    if (!player || player->m_bDead || player->isInvisible)
        return false;
    // The arena ignores the PK mode, so its opponent can be attacked even in a mode that spares
    // everyone.
    if (OnFightLand())
        return true;
    const std::string& ownGuild = GameHelpers::playerInfo().m_leagueName;
    switch (OwnPkMode()) {
        case PK_Model::Troops_Model:
            return !InOwnTeam(player->Info().m_ID);
        case PK_Model::Faction_Model:
        case PK_Model::Activity_Model:
            // Without an own guild everybody is a target; comparing names alone would make two
            // guildless players allies, both names being empty.
            return ownGuild.empty() || player->Info().m_leagueName != ownGuild;
        case PK_Model::All_Model:
            return true;
        case PK_Model::AttackEvil_Model:
            return player->Info().m_pkValue > 0;
        default:
            return false;
    }
}

void PlayerManager::GetNearList(std::map<MessageCharacterController*, float>* dic, float x, float y, float z,
                                float range) const {
    if (!dic)
        return;
    UnitDistanceList found;
    GetNearList(&found, x, y, z, range);
    dic->insert(found.begin(), found.end());
}

void PlayerManager::GetNearList(UnitDistanceList* list, float x, float y, float z, float range) const {
    if (!list)
        return;
    const PK_Model mode = OwnPkMode();
    // A mode outside these five attacks nobody, so the search ends before it measures a single
    // distance.
    if (mode != PK_Model::Troops_Model && mode != PK_Model::Faction_Model &&
        mode != PK_Model::Activity_Model && mode != PK_Model::All_Model && mode != PK_Model::AttackEvil_Model)
        return;
    const std::string& ownGuild = GameHelpers::playerInfo().m_leagueName;
    for (const auto& [id, ref] : m_dic) {
        PlayerBase* p = ref.Get();
        if (!p || p->m_bDead || p->isInvisible)
            continue;
        const float d = DistanceTo(p, x, y, z);
        if (d > range)
            continue;
        // An empty own guild name never counts as a match, for the same reason as in CanKill.
        const bool sameGuild = !ownGuild.empty() && p->Info().m_leagueName == ownGuild;
        // Inside this switch, continue moves on to the next player, while break leaves the switch
        // and lets the player be appended.
        switch (mode) {
            case PK_Model::Troops_Model:
                if (InOwnTeam(id))
                    continue;
                break;
            case PK_Model::Faction_Model:
            case PK_Model::Activity_Model:
                if (sameGuild)
                    continue;
                break;
            case PK_Model::AttackEvil_Model:
                if (p->Info().m_pkValue <= 0 || sameGuild)
                    continue;
                break;
            default:
                break;
        }
        list->emplace_back(p, d);
    }
}

void PlayerManager::EnterShown(std::int64_t id, bool shown) {
    // The old value leaves the count before the new one joins it. Entering a shown id as shown
    // changes it by -1 + 1 = 0, and turning it hidden by -1. Changing m_showingDic without these
    // three helpers would make AddShowPlayer work from a wrong count.
    if (const bool* old = m_showingDic.Find(id))
        m_shownCount -= *old ? 1 : 0;
    m_showingDic.Set(id, shown);
    m_shownCount += shown ? 1 : 0;
}

void PlayerManager::ForgetShown(std::int64_t id) {
    // Must read the old value before the entry is removed; an id that was never entered changes
    // nothing.
    if (const bool* old = m_showingDic.Find(id))
        m_shownCount -= *old ? 1 : 0;
    m_showingDic.Remove(id);
}

void PlayerManager::ClearShown() {
    m_showingDic.Clear();
    m_shownCount = 0;
}

std::vector<MiniPosInfo> PlayerManager::GetPlayerPos(float distance) const {
    return RadarDots(m_dic, eObjectType::NTYPE_PLAYER, 1, distance,
                     [](const auto& u) { return u.Info().m_pos; });
}

// A change of the wing setting reaches the units that exist now, the own character included if
// there is one. Players who arrive later read the setting in Create.
ORRIN_REGISTER {
    LocallySaveFile::OnShowWing().Set([](bool v) {
        PlayerManager::instance().PlayerOnChangeWingShow(v);
        if (MainCharacter::HasInstance())
            if (MainCharacterController* own = MainCharacter::instance()->m_control.Get())
                own->ShowHideWing(v);
    });
}
