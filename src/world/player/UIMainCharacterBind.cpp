/*
 * Passes calls about titles, hits, experience, health and league names on to the head, and returns
 * the bind to its pool on removal. Each forwarding call looks the head up anew and does nothing
 * while there is none; this code does not keep such a call for later.
 */
#include "world/player/UIMainCharacterBind.h"

#include "core/PoolManager.h"
#include "platform/SceneObject.h"
#include "world/player/MainCharacterHead.h"

MainCharacterHead* UIMainCharacterBind::Head() const {
    return dynamic_cast<MainCharacterHead*>(m_head.Get());
}

void UIMainCharacterBind::FillKind() {
    // Calling an empty std::function would throw, and a bind may have no action set.
    if (m_action)
        m_action();
}

void UIMainCharacterBind::Remove() {
    // PutBack comes before Free, because once the pool has the bind it may be handed out again.
    PutBack();
    if (Common::Pool::Orrin::PoolManager::HasInstance())
        Common::Pool::Orrin::PoolManager::instance().Free<UIMainCharacterBind>(m_name, this);
}

void UIMainCharacterBind::SetEnable(bool b) {
    if (Engine::SceneObject* down = m_down.Get())
        down->set_active(b);
    if (ObjectHead* head = m_head.Get())
        head->sceneObject()->set_active(b);
}

void UIMainCharacterBind::SetTitle(std::int32_t titleId) {
    if (ObjectHead* head = m_head.Get())
        head->SetTitle(titleId);
}

void UIMainCharacterBind::ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) {
    if (ObjectHead* head = m_head.Get())
        head->ShowHurt(type, static_cast<std::int32_t>(num), casterID);
}

// A bool in second place selects this overload; a plain int there would be ambiguous between the
// two.
void UIMainCharacterBind::ShowHitNum(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) {
    if (ObjectHead* head = m_head.Get())
        head->ShowHurt(num, IsMainCharacter, casterID);
}

void UIMainCharacterBind::AddExp(std::int64_t num) {
    if (ObjectHead* head = m_head.Get())
        head->AddExp(num);
}

void UIMainCharacterBind::AddHp(std::int64_t num) {
    if (ObjectHead* head = m_head.Get())
        head->AddHp(num);
}

void UIMainCharacterBind::ChangeNameColorByPkValue(GameCharacterInfo* info) {
    if (ObjectHead* head = m_head.Get())
        head->ChangeNameColorByPkValue(info);
}

void UIMainCharacterBind::ChangeLeague(const std::string& name) {
    if (ObjectHead* head = m_head.Get())
        head->SetFactionName(name);
}

void UIMainCharacterBind::SetMine(GameCharacterInfo* info,
                                  const std::vector<ProtoNetWorkMessage::mine>& mines) {
    (void)info;
    // The head gets the address of the caller's vector, not a copy.
    if (ObjectHead* head = m_head.Get())
        head->SetMine(&mines);
}

void UIMainCharacterBind::ChangeVipLV(std::int32_t vip) {
    if (ObjectHead* head = m_head.Get())
        head->SetVIPValue(vip);
}
