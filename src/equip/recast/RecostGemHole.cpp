/*
 * Drives one row of the recast page: it paints the hole's frame, gem and description and lets the
 * player lock the row. SetData fills the row, and a click on the lock sprite runs LockCallBack.
 * The count of locked rows lives in GameHelpers rather than here, so the limit holds across rows;
 * a click that changes a lock is announced by event.
 */
#include "equip/recast/RecostGemHole.h"

#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<RecostGemHole> RecostGemHole::s_class =
    Engine::ClassInfo<RecostGemHole>("RecostGemHole")
        .Field("m_desc", &RecostGemHole::m_desc)
        .Field("m_holeBg", &RecostGemHole::m_holeBg)
        .Field("m_gem", &RecostGemHole::m_gem)
        .Field("m_lock", &RecostGemHole::m_lock);

namespace {

Engine::Color Hex(const char* hex) {
    // Text that does not parse as a colour gives opaque white instead of an error.
    return Engine::Color::FromHex(hex).value_or(Engine::Color(1, 1, 1, 1));
}

}  // namespace

void RecostGemHole::OnStart() {
    Listen();
}

void RecostGemHole::Listen() {
    Engine::UI::Sprite* lock = m_lock.Get();
    // Runs from both OnStart and SetData, whichever comes first. The flag is set only once the
    // lock sprite is there, so a call made without it can be repeated later.
    if (m_listening || !lock)
        return;
    m_listening = true;
    Engine::UI::EventListener::Get(lock->sceneObject())->onClick = [this](Engine::SceneObject*) {
        LockCallBack();
    };
}

void RecostGemHole::SetData(const Stone_Item_Info& hole, int index) {
    Listen();
    m_index = index;
    m_holeId = hole.hole_id;
    m_stoneId = hole.strone_data_id;
    GameHelpers& helpers = GameHelpers::instance();
    const auto type = static_cast<eItemStoneType>(hole.type);
    if (Engine::UI::Sprite* bg = m_holeBg.Get())
        bg->set_spriteName(helpers.GetStoneBackNameByType(type));
    Engine::UI::Sprite* gem = m_gem.Get();
    Engine::UI::Label* desc = m_desc.Get();
    if (hole.strone_data_id != 0) {
        if (gem)
            gem->set_spriteName(hole.icon);
        m_descColor = Hex("09E127");
        if (desc)
            desc->set_text(hole.desc);
    } else {
        if (gem)
            gem->set_spriteName("");
        m_descColor = Hex("E2E2E2");
        if (desc)
            desc->set_text(helpers.GetStoneAttributeByType(type));
    }
    // m_locked survives a refill, so a locked row stays dimmed while m_descColor already holds the
    // new hole's colour for the time it is freed.
    if (desc)
        desc->set_color(m_locked ? Hex("BDBDBD") : m_descColor);
}

bool RecostGemHole::HasGem() const {
    const Engine::UI::Sprite* gem = m_gem.Get();
    // Judged by the gem sprite's name, not by m_stoneId; a row without that sprite reports false.
    return gem && !gem->spriteName().empty();
}

void RecostGemHole::LockColor(bool locked, bool isResult) {
    Engine::UI::Label* desc = m_desc.Get();
    if (!desc)
        return;
    // A locked hole is dimmed; a free one shows its own colour, a re-rolled one in the result
    // column stands out.
    if (locked)
        desc->set_color(Hex("BDBDBD"));
    else
        desc->set_color(isResult ? Hex("B845E3") : m_descColor);
}

// Leaves the shared lock count alone: LockCallBack lowers it itself, and any other caller has to
// keep it in step.
void RecostGemHole::RecaverLock() {
    m_locked = false;
    if (Engine::UI::Sprite* lock = m_lock.Get())
        lock->set_spriteName(kFree);
    LockColor(false, false);
}

void RecostGemHole::SetVisiable(bool visible) {
    if (sceneObject()->active() != visible)
        sceneObject()->set_active(visible);
}

void RecostGemHole::LockCallBack() {
    GameHelpers& helpers = GameHelpers::instance();
    if (m_locked) {
        RecaverLock();
        if (helpers.CurRecostLockNum > 0)
            --helpers.CurRecostLockNum;
        // Sent after the count has changed, so listeners read the new number.
        UIEM::instance().OnEvent(UIEventEnum::EquipRecostItemLock);
    } else if (helpers.CurRecostLockNum >= helpers.CurRecostLockMax) {
        // With a maximum of 2 and two rows locked, a third click ends here and changes neither the
        // row nor the count.
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("已达到最大锁定条数"));
    } else {
        m_locked = true;
        if (Engine::UI::Sprite* lock = m_lock.Get())
            lock->set_spriteName(kLocked);
        ++helpers.CurRecostLockNum;
        UIEM::instance().OnEvent(UIEventEnum::EquipRecostItemLock);
    }
    LockColor(m_locked, false);
}
