/*
 * Shows one attribute line and handles its lock. Each row keeps its own mark, but the count and
 * limit of locks are in GameHelpers and shared by all rows. LockCallBack changes mark and count
 * together and then raises EquipBaptizeItemLock, from which the page works out the lock price.
 */
#include "equip/baptize/BaptizeAttribute.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<BaptizeAttribute> BaptizeAttribute::s_class =
    Engine::ClassInfo<BaptizeAttribute>("BaptizeAttribute")
        .Field("m_name", &BaptizeAttribute::m_name)
        .Field("m_value", &BaptizeAttribute::m_value)
        .Field("m_lock", &BaptizeAttribute::m_lock);

void BaptizeAttribute::OnStart() {
    if (Engine::UI::Label* value = m_value.Get())
        value->set_color(Engine::Color(1, 1, 1, 1));
    Listen();
}

void BaptizeAttribute::Listen() {
    Engine::UI::Sprite* lock = m_lock.Get();
    // A row without a lock sprite returns before the flag is set, so a later call can still attach
    // the listener.
    if (m_listening || !lock)
        return;
    m_listening = true;
    Engine::UI::EventListener::Get(lock->sceneObject())->onClick = [this](Engine::SceneObject*) {
        LockCallBack();
    };
}

void BaptizeAttribute::SetData(const std::string& name, const std::string& value) {
    Listen();
    if (Engine::UI::Label* label = m_name.Get())
        label->set_text(name);
    if (Engine::UI::Label* label = m_value.Get())
        label->set_text(value);
}

void BaptizeAttribute::SetVisiable(bool visible) {
    if (sceneObject()->active() != visible)
        sceneObject()->set_active(visible);
}

void BaptizeAttribute::RecaverState() {
    // Frees only the mark and icon. The shared count is left to the caller: LockCallBack lowers it
    // by one, while the page resets it to 0.
    m_locked = false;
    if (Engine::UI::Sprite* lock = m_lock.Get())
        lock->set_spriteName(kFree);
}

void BaptizeAttribute::LockCallBack() {
    GameHelpers& helpers = GameHelpers::instance();
    if (m_locked) {
        RecaverState();
        --helpers.CurrentLockNum;
    } else {
        // With a limit of 2 and two rows locked, a third tap only shows a message; no mark, count
        // or event follows. A limit of 0 refuses every lock.
        if (helpers.CurrentLockNum >= helpers.CurrentLockMax) {
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(800005));
            return;
        }
        m_locked = true;
        if (Engine::UI::Sprite* lock = m_lock.Get())
            lock->set_spriteName(kLocked);
        ++helpers.CurrentLockNum;
    }
    // Raised after the count has changed, since the page's handler reads CurrentLockNum.
    UIEM::instance().OnEvent(UIEventEnum::EquipBaptizeItemLock);
}
