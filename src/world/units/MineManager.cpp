/*
 * Drives digging as a loop of server answers: PreMineNow sends the pre-mine request, Process
 * starts a round on code 0, the finished bar sends the mine request, and ProcessGs2cMine applies
 * the result and calls PreMineNow again. The loop ends through StopMine, which puts the state back
 * to stop and the character back to idle where needed. The current mine, the state and the pending
 * stop flag are shared by these steps. Beside the loop, the manager keeps the list of mines and
 * the special rewards shown over the player's head, and plays other players' digging.
 */
#include "world/units/MineManager.h"

#include <memory>

#include "world/player/MainCharacterSimpleStates.h"

#include <algorithm>
#include <functional>
#include <string>

#include "config/ItemDefManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneHelper.h"
#include "world/units/PlayerManager.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UIObjectBind.h"

namespace {

using namespace ProtoNetWorkMessage;

// Null while there is no main character or it has no controller, so callers check it.
MainCharacterController* Own() {
    MainCharacter* own = MainCharacter::instance();
    return own ? own->m_control.Get() : nullptr;
}

void Hint(int languageId) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(languageId));
}

bool Listed(const std::vector<mine>& list, std::int64_t itemId) {
    return std::any_of(list.begin(), list.end(), [itemId](const mine& m) { return m.item_id() == itemId; });
}

}  // namespace

void MineManager::AddMine(NPCMine* mine) {
    if (!mine)
        return;
    for (const auto& ref : MineList)
        if (ref.Get() == mine)
            return;
    MineList.emplace_back(mine);
    if (mine->Mine_hp() < 1)
        mine->HideSelf();
}

// Matches the unit's m_ID, whereas GetMineById matches m_configID; the two ids are not
// interchangeable.
bool MineManager::Del(std::int64_t id) {
    for (auto it = MineList.begin(); it != MineList.end(); ++it) {
        NPCMine* mine = it->Get();
        if (!mine || mine->Info().m_ID != id)
            continue;
        MineList.erase(it);
        return true;
    }
    return false;
}

// The first match in the order of adding wins; refs whose mine is gone are skipped.
NPCMine* MineManager::GetMineById(std::int32_t npcid) const {
    for (const auto& ref : MineList)
        if (NPCMine* mine = ref.Get(); mine && mine->Info().m_configID == npcid)
            return mine;
    return nullptr;
}

// With hp 0 the mine goes through OnDead; with hp 3 it is refreshed only if its scene object is
// inactive, otherwise just the number changes.
void MineManager::UpdateMineList(std::int32_t mineId, std::int32_t mineHp) {
    NPCMine* mine = GetMineById(mineId);
    if (!mine)
        return;
    mine->set_Mine_hp(mineHp);
    if (mineHp < 1)
        mine->OnDead(0);
    else if (!mine->sceneObject()->active())
        mine->OnRefresh();
}

void MineManager::PreMine() {
    preMineTask = TimeTaskManager::instance().AddTask(
        [](const std::any&) { MineManager::instance().PreMineNow(); }, 0.1f);
}

void MineManager::PreMineNow() {
    // Set before the hp check: StopMine returns early in the stop state, so a failed start would
    // otherwise not bring the character back to idle.
    state = MineState::pre;
    curUseTool = normalToolsId;
    NPCMine* mine = curMine.Get();
    if (!mine || mine->Mine_hp() < 1) {
        Hint(302200002);
        StopMine();
        return;
    }
    c2gs_pre_mine request;
    request.set_npc_id(mine->Info().m_configID);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_pre_mine);
    // A direct call may come before the 0.1 s task has fired; dropping the task keeps it from
    // sending a second request.
    if (preMineTask) {
        TimeTaskManager::instance().RemoveTask(preMineTask);
        preMineTask.reset();
    }
}

void MineManager::Process(const gs2c_pre_mine& message) {
    // A stop asked for while the answer was on its way uses up this answer whatever its code: the
    // server gets an interrupt and no round starts.
    if (shouldStop) {
        if (NPCMine* mine = curMine.Get())
            SendInterruptMsg(mine->Info().m_configID);
        shouldStop = false;
        return;
    }
    switch (message.ret_code()) {
        case 0:
            busyRetries = 0;
            StartRound();
            break;
        case 1:
        case 3:
        case 4:
            // Codes start at 1 and the array at 0, so code 4 reads index 3, 302200011.
            Hint(PreMineLanguageidAry[message.ret_code() - 1]);
            StopMine();
            break;
        case 2: {
            // Someone else is at it: try the other living mines, but not for ever.
            if (++busyRetries > kMaxBusyRetries) {
                busyRetries = 0;
                StopMine();
                break;
            }
            // Walks a copy, so a click that changes MineList cannot invalidate the loop.
            const std::vector<Engine::Ref<NPCMine>> mines = MineList;
            for (const auto& ref : mines)
                if (NPCMine* m = ref.Get(); m && m->Mine_hp() >= 1)
                    m->OnClick();
            break;
        }
        default:
            break;
    }
}

void MineManager::StartRound() {
    MainCharacterController* own = Own();
    // The pick is in the hand while digging; the weapon comes back when digging stops.
    if (const ItemDef* tool = ItemDefManagerInstance::instance().GetDataByID(curUseTool); tool && own)
        if (PlayerMeshControl* mesh = own->MeshController())
            mesh->ChangeWeaponMesh(std::string(tool->m_equipMesh), 0, 1, 1, false);
    // Comes before the bar, because RoundBroken treats a player outside Mine_STATE as a broken
    // round.
    if (own)
        own->Mine();
    state = MineState::mining;
    // The bar may outlive this round; it reaches the manager afresh.
    std::function<void()> complete = [] {
        if (NPCMine* mine = MineManager::instance().CurMine()) {
            c2gs_mine request;
            request.set_npc_id(mine->Info().m_configID);
            MapServer::instance().Send(&request, GameCode::cmd_c2gs_mine);
        }
    };
    // Returns true once the round is broken, after stopping the digging and telling the server.
    std::function<bool()> interrupt = [] {
        MineManager& mm = MineManager::instance();
        if (!mm.RoundBroken())
            return false;
        mm.InterruptMine();
        return true;
    };
    UIEM::instance().OnEvent(UIEventEnum::ProgressPlay, complete, interrupt, perMineTime, std::string());
}

bool MineManager::RoundBroken() const {
    MainCharacterController* own = Own();
    NPCMine* mine = curMine.Get();
    return !own || !own->IsState(CharacterStateType::Mine_STATE) || !mine || mine->Mine_hp() < 1 ||
           SceneHelper::IsPreLoadingMap();
}

// A stop set during the bar is not looked at here; it takes effect on the answer to the next
// pre-mine request.
void MineManager::ProcessGs2cMine(const gs2c_mine& message) {
    const int code = message.ret_code();
    if (code >= 1 && code <= 3) {
        Hint(PreMineLanguageidAry[code - 1]);
        StopMine();
        return;
    }
    if (code != 0) {
        // No bar runs any more: leave the state rather than ignore later taps on this mine.
        StopMine();
        return;
    }
    set_TiredValue(message.mine_tired());
    // Must precede PreMineNow, which reads the hp: if the current mine is reported at 0, the loop
    // ends with a hint instead of another request.
    UpdateMineList(message.npc_id(), message.npc_hp());
    AddSpecialMine({message.mines().begin(), message.mines().end()});
    PreMineNow();
}

// Stores nothing; it only compares. With the default threshold of 40, a value of 40 is silent and
// 41 shows the hint.
void MineManager::set_TiredValue(int value) {
    if (value > tiredThreshold)
        Hint(302200004);
}

void MineManager::StopMine() {
    // Cleared even when already stopped, so an old stop request cannot swallow the first answer of
    // a later dig.
    shouldStop = false;
    if (state == MineState::stop)
        return;
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerWeaponChange);
    MainCharacterController* own = Own();
    if (own) {
        // In pre the character is sent to idle whatever it is doing. In mining only a skill or
        // mine state is left, so a player who has already moved on to something else is not
        // disturbed.
        if (state == MineState::pre) {
            own->Idle();
        } else if (own->IsState(CharacterStateType::SKILL_STATE)) {
            // A skill state refuses Idle: leave it through fight-idle first.
            own->m_fsmMachine.NextState(std::make_shared<MainCharacterFightIdle>());
            // Steps the machine at once so that fight-idle is entered before Idle is asked for.
            own->m_fsmMachine.Update(own);
            own->Idle();
        } else if (own->IsState(CharacterStateType::Mine_STATE)) {
            own->Idle();
        }
    }
    // Set last, since the branches above still read the old state.
    state = MineState::stop;
}

void MineManager::InterruptMine() {
    StopMine();
    // StopMine leaves curMine in place, so the id is still available here.
    if (NPCMine* mine = curMine.Get())
        SendInterruptMsg(mine->Info().m_configID);
}

void MineManager::SendInterruptMsg(std::int32_t npcId) {
    c2gs_interrupt_mine request;
    request.set_npc_id(npcId);
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_interrupt_mine);
}

void MineManager::ShowOnOwnHead() {
    MainCharacterController* own = Own();
    if (!own)
        return;
    if (UIObjectBind* bind = own->m_bind.Get())
        bind->SetMine(&own->Info(), specialMineList);
}

void MineManager::AddSpecialMine(std::vector<mine> list) {
    if (list.empty())
        return;
    // Drops rewards already held, so the popup counts only new ones: three received with one known
    // gives a count of 2 and the name of the first new one.
    std::erase_if(list, [this](const mine& m) { return Listed(specialMineList, m.item_id()); });
    specialMineList.insert(specialMineList.end(), list.begin(), list.end());
    // Runs even when nothing new is left; only the popup is skipped then.
    ShowOnOwnHead();
    if (list.empty())
        return;
    if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(list.front().item_data_id())) {
        UIPopup::Popup popup;
        popup.content = Format(GameHelpers::Language(302200010), static_cast<int>(list.size()), row->m_name);
        popup.bg = 1;
        UIEM::instance().OnEvent(UIEventEnum::NewPopup, popup);
    }
}

// Type 1 adds and type 2 removes, both by item id and without a popup; another type just redraws
// the head. Adding checks the growing list, so an id repeated in one message is added once.
void MineManager::ChangeSpecialMine(const gs2c_mine_change& message) {
    if (message.op_type() == 1) {
        for (const mine& m : message.mines())
            if (!Listed(specialMineList, m.item_id()))
                specialMineList.push_back(m);
    } else if (message.op_type() == 2) {
        const std::vector<mine> gone(message.mines().begin(), message.mines().end());
        std::erase_if(specialMineList, [&gone](const mine& m) { return Listed(gone, m.item_id()); });
    }
    ShowOnOwnHead();
}

void MineManager::OtherPlayMine(const gs2c_mine_action& message) {
    PlayerBase* player = PlayerManager::instance().Find(message.player_id());
    if (!player)
        return;
    // Any type but 1 ends the digging: the player's own weapon is chosen again and the player
    // idles.
    if (message.type() != 1) {
        player->ChangeWeaponMesh();
        player->Idle();
        return;
    }
    NPCMine* mine = GetMineById(message.npc_id());
    const ItemDef* tool = ItemDefManagerInstance::instance().GetDataByID(message.hoe_id());
    // Both are checked before the weapon changes, so a player is not left holding a tool without a
    // mine to dig.
    if (!mine || !tool)
        return;
    if (PlayerMeshControl* mesh = player->MeshController())
        mesh->ChangeWeaponMesh(std::string(tool->m_equipMesh), 2, 1, 1, false);
    player->Mine(mine);
}
