/*
 * Keeps the account's role list in order of last entry and sends the enter and delete requests for
 * its roles. Init fills and sorts the list from the server's message, Add appends a newly made
 * role, and PlayerIntoGame updates the entry times and resets guide state before LoginPlayer
 * sends. Entry times live in LocallySaveFile, keyed by the player id as text. The net code reads
 * the role in play and its key through the hooks registered at the end.
 */
#include "login/ChoiceRoleData.h"

#include <string>

#include "equip/forge/EquipIntensifyEffect.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "login/LoginNet.h"
#include "net/NetworkHelper.h"
#include "net/NetworkHooks.h"
#include "tasks/UGuideData.h"
#include "world/units/UnitHooks.h"

void ChoiceRoleData::Init(const RoleList* list) {
    m_data.clear();
    if (list) {
        auto& times = LocallySaveFile::instance().m_roleList;
        std::vector<const ProtoNetWorkMessage::user_player_data*> roles;
        for (const auto& role : *list) {
            // Each listed role needs an entry before the sort, whose comparison stops at a missing
            // one.
            times.insert(std::to_string(role.player_id()), GameDatetime{});
            roles.push_back(&role);
        }
        auto timeOf = [&times](const ProtoNetWorkMessage::user_player_data* r) -> const GameDatetime* {
            auto it = times.find(std::to_string(r->player_id()));
            return it == times.end() ? nullptr : &it->second;
        };
        // Latest entry first; a bubble sort, so roles of equal time keep the server's order.
        const std::size_t count = roles.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Each pass carries the oldest remaining role to the back, so the range shrinks by i.
            // Times 10, 30, 20 become 30, 20, 10 in the first pass. i stays below count, so the
            // unsigned subtraction can't wrap.
            for (std::size_t j = 0; j + 1 < count - i; ++j) {
                const GameDatetime* a = timeOf(roles[j]);
                const GameDatetime* b = timeOf(roles[j + 1]);
                if (!a || !b)
                    break;
                if (*a < *b)
                    std::swap(roles[j], roles[j + 1]);
            }
        }
        for (const auto* role : roles) {
            RoleItemData item;
            item.Init(*role);
            m_data.push_back(std::move(item));
        }
    }
    // A new list, a null one included, cancels the mark left by Add; otherwise IsCreate clears it
    // on reading.
    m_isCreate = false;
}

const RoleItemData* ChoiceRoleData::Get(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return &m_data[static_cast<std::size_t>(index)];
}

// The new role goes to the back whatever its time, because only Init sorts.
void ChoiceRoleData::Add(const ProtoNetWorkMessage::user_player_data& role) {
    RoleItemData item;
    item.Init(role);
    m_data.push_back(std::move(item));
    m_isCreate = true;
    GameDatetime time;
    time.m_roleLoginTime = GameHelpers::DTServerTime();
    LocallySaveFile::instance().m_roleList[std::to_string(role.player_id())] = time;
}

void ChoiceRoleData::PlayerIntoGame(std::int64_t playerId) {
    auto& times = LocallySaveFile::instance().m_roleList;
    const std::string key = std::to_string(playerId);
    if (auto it = times.find(key); it != times.end())
        it->second.m_roleLoginTime = GameHelpers::DTServerTime();
    else
        times.insert(key, GameDatetime{});
    UGuideData& guide = UGuideData::instance();
    guide.OverGuideDic.clear();
    guide.FlyGuideNum = 0;
    guide.PayRebate(0, 0);
    GameHelpers::instance().Destroy();
    EquipIntensifyEffect::instance().Destroy();
    LoginPlayer(playerId);
}

void ChoiceRoleData::LoginPlayer(std::int64_t playerId) {
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(playerId);
    // Kept so that the RolePlayerId hook can tell the net code which role is in play.
    m_usePlayerId = playerId;
    LoginNet::ToGame(enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
    NetworkHelper::OpenHoldOn();
}

void ChoiceRoleData::SendDelete(std::int64_t playerId) {
    ProtoNetWorkMessage::c2gs_delete_player del;
    del.set_player_id(playerId);
    // One id is held at a time: TakeDeleting hands it over once and empties it.
    m_deleting = playerId;
    LoginNet::ToGame(del, ProtoNetWorkMessage::GameCode::cmd_c2gs_delete_player);
    LoginNet::CloseHint();
    NetworkHelper::OpenHoldOn();
}

ORRIN_REGISTER {
    // Only the first state update after a reconnect may answer a pending revive choice.
    UnitHooks::StateFlagsArrived().Set([] {
        // HasInstance keeps a state update from making the role data merely to clear a flag that
        // starts out false.
        if (ChoiceRoleData::HasInstance())
            ChoiceRoleData::instance().set_b(false);
    });
    NetworkHooks::RolePlayerId().Set([] { return ChoiceRoleData::instance().usePlayerId(); });
    NetworkHooks::RoleKey().Set([] { return ChoiceRoleData::instance().useKey(); });
    NetworkHooks::SetRoleKey().Set([](std::int64_t key) { ChoiceRoleData::instance().set_useKey(key); });
    NetworkHooks::RoleReconnected().Set([] { ChoiceRoleData::instance().set_b(true); });
}
