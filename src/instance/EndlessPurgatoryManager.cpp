/*
 * Keeps the role's progress in the tower and answers the tower's messages. The constructor reads
 * the floors, promotion steps, prices and sweep conditions from the config tables once, so these
 * must be loaded before the first use of instance(). The server's info message then sets the floor
 * and gift state, and later results adjust it. Handlers raise window events only while the tower
 * window is visible.
 */
#include "instance/EndlessPurgatoryManager.h"

#include <string>

#include "activity/hub/ActivityHooks.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "instance/EndlessPurgatoryProcessers.h"
#include "instance/UIEndlessPurgatory.h"
#include "login/EnterGameSteps.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_tower_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_tower_sweep);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_gift);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_tower_fail);

EndlessPurgatoryManager::EndlessPurgatoryManager() {
    for (const auto& entry : Kilo_towerDefManagerInstance::instance().data()) {
        auto floor = std::make_shared<EndlessPurgatoryData>(&entry.second);
        // std::move is only a cast here; the pointer is moved inside the assignment, after the key
        // has been read. If two rows share a floor number, the later one replaces the earlier.
        m_data[floor->purgatoryLayer()] = std::move(floor);
    }
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    if (!global)
        return;
    std::int32_t step = 1;
    for (std::string_view entry : CopyLists::Split(global->m_kilo_tower, ';'))
        m_spend.emplace(step++, Spend(entry));
    // Prices are keyed from 1 because currentBuySpend looks up the buys made plus one: with no
    // buys yet it finds key 1, the first price in the list.
    std::int32_t buy = 1;
    for (std::string_view entry : CopyLists::Split(global->m_kilo_tower_buyprice, ';'))
        m_buyPrice[buy++] = CopyLists::Lenient(entry);
    // Unlike the two lists above, this one starts at 0, so the first entry belongs to VIP level 0.
    std::int32_t vip = 0;
    for (std::string_view entry : CopyLists::Split(global->m_kilo_tower_vipbuycount, ';'))
        m_vipBuyCount[vip++] = CopyLists::Lenient(entry);
    const auto sweep = CopyLists::Split(global->m_kilo_tower_sweep, ';');
    // Exactly three parts are needed: the VIP level, the level, and the language id of the tip
    // that shows both. Otherwise the levels stay 0 and the tip stays empty.
    if (sweep.size() != 3)
        return;
    m_sweepVipLevel = CopyLists::Lenient(sweep[0]);
    m_sweepLevel = CopyLists::Lenient(sweep[1]);
    m_sweepLevelTips =
        Format(GameHelpers::Language(CopyLists::Lenient(sweep[2])), m_sweepVipLevel, m_sweepLevel);
}

std::int32_t EndlessPurgatoryManager::currentBuyMaxTime() const {
    return VipBuyCount(GameGlobalData::instance().playerData().m_vipLevel);
}

void EndlessPurgatoryManager::SweepSuccess() {
    m_sweeps.clear();
    // Both ends are included: current 3 and reached 5 list floors 3, 4 and 5. Numbers without a
    // floor are skipped, and a current floor above the reached one gives an empty list.
    for (std::int32_t layer = m_currentLayer; layer <= m_maxLayer; ++layer)
        if (auto floor = Get(layer))
            m_sweeps.push_back(std::move(floor));
    m_currentLayer = StepUp(m_maxLayer);
}

void EndlessPurgatoryManager::Init(const ProtoNetWorkMessage::gs2c_tower_info& msg) {
    m_maxLayer = msg.cur_layer();
    m_currentLayer = msg.cur_layer();
    hasReceiveFlg = msg.is_receive() == 1;
    Plus(m_promote);
    // Set when the answer arrives, not when the request is sent; from here on RequestFirstInit
    // sends nothing.
    m_isInit = true;
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::OtherLog, "gs2c_tower_info cur_layer " +
                                                      std::to_string(msg.cur_layer()) + " is_receive " +
                                                      std::to_string(msg.is_receive()));
}

// Derives the shown values from a step. With bonuses 10, 25 and 45 for steps 1 to 3, step 1 gives
// a bonus of 10, 15 more to gain and the cost of step 2. Step 0 has no entry, so its bonus is 0
// with 10 to gain; after step 3 the gain and the cost are 0.
void EndlessPurgatoryManager::Plus(std::int32_t currentPromote) {
    const Spend* now = GetSpend(currentPromote);
    m_plus = now ? now->plus() : 0;
    if (const Spend* next = GetSpend(currentPromote + 1)) {
        m_deltaPlus = next->plus() - m_plus;
        m_cost = next->cost();
    } else {
        m_deltaPlus = 0;
        m_cost = 0;
    }
}

namespace NetWorkMessage {

namespace {

bool TowerWindowShown() {
    const auto* window = UIManager::instance().GetUI<UIEndlessPurgatory>();
    const Engine::SceneObject* o = window ? window->sceneObject() : nullptr;
    // A window can exist while it or a parent is hidden, so having the object is not enough.
    return o && o->activeInHierarchy();
}

}  // namespace

void Processergs2c_tower_info::process() {
    // The state is stored even with the window closed; only the event depends on it being shown.
    EndlessPurgatoryManager::instance().Init(*m_ProtoObj);
    if (TowerWindowShown())
        UIEM::instance().OnEvent(UIEventEnum::PurgatoryInit);
}

void Processergs2c_tower_sweep::process() {}

void Processergs2c_get_gift::process() {
    if (!TowerWindowShown())
        return;
    // Only a taken gift counts as taken: a refusal leaves the button and the flag as they were.
    if (m_ProtoObj->ret_code() == 1) {
        EndlessPurgatoryManager::instance().hasReceiveFlg = true;
        UIEM::instance().OnEvent(UIEventEnum::PurgatoryPlusSuccess);
    } else {
        UIEM::instance().OnEvent(UIEventEnum::PurgatoryPlusFail);
    }
}

// Processergs2c_tower_fail::process() stands with the copy's other end, in CopyMapProcessers.cpp.

}  // namespace NetWorkMessage

// Each lambda calls instance() when it runs instead of holding a reference, because the manager is
// dropped at a role change. The new one starts with m_isInit false, so the first requests ask the
// server again.
ORRIN_REGISTER {
    ActivityHooks::EndlessTowerTriesLeft().Set([] { return EndlessPurgatoryManager::instance().surplus; });
    EnterGameSteps::RoleReset().Register("EndlessPurgatoryManager",
                                         [] { EnterGameSteps::Forget<EndlessPurgatoryManager>(); });
    EnterGameSteps::FirstRequests().Register("EndlessPurgatoryManager.RequestFirstInit",
                                             [] { EndlessPurgatoryManager::instance().RequestFirstInit(); });
}
