/*
 * Hands pooled binds to units and defines what each kind of bind adds to the common one. SpawnBind
 * takes a bind from the pool, hangs it under the unit, gives it the record and fills it; Remove
 * undoes the fill and frees the bind into the pool of its kind. In between, calls on the bind are
 * passed to the head, and are dropped while there is none. The kinds differ mainly in FillKind,
 * which runs at the end of every fill that has a record.
 */
#include "world/units/UnitBinds.h"

#include "platform/SceneObject.h"
#include "world/player/UIMainCharacterBind.h"
#include "world/units/CharacterBase.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/ObjectHead.h"
#include "world/units/UnitHooks.h"

template <class T>
T* SpawnBind(CharacterBase& unit, const std::string& poolName) {
    T* bind = Common::Pool::Orrin::PoolManager::instance().Spawn<T>(poolName);
    // Stored before the null check, so a failed spawn leaves the unit with a null bind and not
    // with a pointer to an earlier one.
    unit.m_bind = bind;
    if (!bind)
        return nullptr;
    // Parent and record must both be set before Init: a layout that is already loaded is filled at
    // once, and the fill reads the record and moves the shadow under the bind's parent.
    bind->transform()->SetParent(unit.transform(), false);
    bind->SetHead(&unit.Info());
    bind->Init();
    return bind;
}

// The template's body is visible in this source file alone, so each bind type spawned elsewhere
// needs its instantiation here; a new kind without one fails to link.
template UIOtherPlayerBind* SpawnBind<UIOtherPlayerBind>(CharacterBase&, const std::string&);
template UIMonsterBind* SpawnBind<UIMonsterBind>(CharacterBase&, const std::string&);
template UINPCBind* SpawnBind<UINPCBind>(CharacterBase&, const std::string&);
template UIMainCharacterBind* SpawnBind<UIMainCharacterBind>(CharacterBase&, const std::string&);

namespace {
// T is deduced from the caller's `this`, which selects both the typed Free and that kind's own
// pool name.
template <class T>
void BackToPool(T* bind) {
    // Without a pool manager the bind stays as PutBack left it.
    if (Common::Pool::Orrin::PoolManager::HasInstance())
        Common::Pool::Orrin::PoolManager::instance().Free<T>(T::m_name, bind);
}
}  // namespace

// Other players.

void UIOtherPlayerBind::FillKind() {
    if (m_action)
        m_action();
}

void UIOtherPlayerBind::Remove() {
    // Head and shadow must be back in the layout before the pool can hand the bind to another
    // unit.
    PutBack();
    BackToPool(this);
}

// Both parts are switched one by one because a filled bind has them outside its own object.
void UIOtherPlayerBind::SetEnable(bool b) {
    if (Engine::SceneObject* down = m_down.Get())
        down->set_active(b);
    if (ObjectHead* h = m_head.Get())
        h->sceneObject()->set_active(b);
}

void UIOtherPlayerBind::ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) {
    if (ObjectHead* h = m_head.Get())
        h->ShowHurt(type, static_cast<std::int32_t>(num), casterID);
}

void UIOtherPlayerBind::ShowHitNum(std::int32_t num, bool isMainCharacter, std::int64_t casterID) {
    if (ObjectHead* h = m_head.Get())
        h->ShowHurt(num, isMainCharacter, casterID);
}

void UIOtherPlayerBind::ChangeNameColorByPkValue(GameCharacterInfo* info) {
    if (ObjectHead* h = m_head.Get())
        h->ChangeNameColorByPkValue(info);
}

void UIOtherPlayerBind::ChangeLeague(const std::string& name) {
    if (ObjectHead* h = m_head.Get())
        h->SetFactionName(name);
}

void UIOtherPlayerBind::ChangeVipLV(std::int32_t vip) {
    if (ObjectHead* h = m_head.Get())
        h->SetVIPValue(vip);
}

void UIOtherPlayerBind::SetCamp(std::int32_t camp) {
    if (ObjectHead* h = m_head.Get())
        h->SetCampState(camp);
}

void UIOtherPlayerBind::SetTitle(std::int32_t titleId) {
    if (ObjectHead* h = m_head.Get())
        h->SetTitle(titleId);
}

void UIOtherPlayerBind::SetMine(GameCharacterInfo* info,
                                const std::vector<ProtoNetWorkMessage::mine>& mines) {
    (void)info;
    if (ObjectHead* h = m_head.Get())
        h->SetMine(&mines);
}

void UIOtherPlayerBind::ChangeNameColorByAttack(bool b) {
    if (ObjectHead* h = m_head.Get())
        h->ChangeNameColorByAttack(b);
}

// Monsters, pets and carriages.

void UIMonsterBind::FillKind() {
    if (Engine::SceneObject* down = m_down.Get()) {
        if (m_info && m_info->IsShowShadow) {
            // The shadow grows with the unit: a radius of 2 gives a scale of 0.9 * 2 = 1.8 on both
            // axes of its plane.
            down->transform()->set_localScale({0.9f * m_info->m_radius, 0.9f * m_info->m_radius, 1});
            down->set_active(true);
        } else {
            // Set in both branches, since a pooled shadow still has the active state its last unit
            // left.
            down->set_active(false);
        }
    }
    if (m_action)
        m_action();
}

void UIMonsterBind::Remove() {
    PutBack();
    BackToPool(this);
}

void UIMonsterBind::ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) {
    if (ObjectHead* h = m_head.Get())
        h->ShowHurt(type, static_cast<std::int32_t>(num), casterID);
}

void UIMonsterBind::ShowHitNum(std::int32_t num, bool isMainCharacter, std::int64_t casterID) {
    if (ObjectHead* h = m_head.Get())
        h->ShowHurt(num, isMainCharacter, casterID);
}

// NPCs.

void UINPCBind::FillKind() {
    // The mark is asked for by the NPC's config id on every fill, so a reused bind does not show
    // the mark of the NPC before it.
    state = m_info ? UnitHooks::NpcTaskState()(m_info->m_configID) : 0;
    if (ObjectHead* h = m_head.Get())
        h->SetState(state);
    m_action = nullptr;
}

void UINPCBind::Remove() {
    PutBack();
    BackToPool(this);
}

// Switches the head alone; the shadow keeps its state.
void UINPCBind::SetEnable(bool b) {
    if (ObjectHead* h = m_head.Get())
        h->sceneObject()->set_active(b);
}

// Changes the mark on the head; the `state` field keeps the value of the last fill.
void UINPCBind::SetState(std::int32_t s) {
    if (ObjectHead* h = m_head.Get())
        h->SetState(s);
}
