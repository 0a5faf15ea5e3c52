/*
 * Clicks the nearest gatherable NPC on a repeating timer, so that gathering goes on by itself.
 * Start arms the timer, on each tick UpdatePick takes the closest of the candidates from
 * GetPickNpc, and Stop drops the timer and tells the UI to close the progress display.
 */
#include "world/auto/AutoPick.h"

#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

namespace {

constexpr std::int32_t kGatherFunction = 3;

}  // namespace

void AutoPick::Start() {
    m_enabled = true;
    // The old timer goes first, so a second Start leaves only one ticking.
    m_timer.reset();
    m_timer = std::make_unique<Timer>(
        kTick, Timer::kForever, [this] { UpdatePick(); }, nullptr);
}

std::vector<AutoPick::Picker> AutoPick::GetPickNpc(float distance) {
    std::vector<Picker> pickers;
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* role = own ? own->m_control.Get() : nullptr;
    if (!role || !NpcManager::HasInstance())
        return pickers;
    const Engine::Vector3 pos = role->transform()->position();
    for (const auto& [id, ref] : NpcManager::instance().m_dic) {
        NPCBase* npc = ref.Get();
        if (!npc || npc->npcfunc != kGatherFunction)
            continue;
        const float d = Engine::Vector3::Distance(npc->transform()->position(), pos);
        if (d < distance)
            pickers.emplace_back(npc, d);
    }
    return pickers;
}

void AutoPick::UpdatePick() {
    if (!m_enabled)
        return;
    const std::vector<Picker> pickers = GetPickNpc(kRange);
    const Picker* best = nullptr;
    // Only a strictly nearer NPC replaces the best, so a tie goes to the earlier one.
    for (const Picker& p : pickers)
        if (p.npc() && (!best || p.distance() < best->distance()))
            best = &p;
    if (best)
        best->npc()->OnClick();
}

void AutoPick::Stop() {
    // Without a running pick no close event is raised, so progress shown for something else stays.
    if (!m_enabled)
        return;
    m_enabled = false;
    m_timer.reset();
    UIEM::instance().OnEvent(UIEventEnum::ProgressClose);
}
