#include "world/player/UIMainCharacterBind.h"

#include "platform/Prefab.h"
#include "platform/Quaternion.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/player/MainCharacterHead.h"
#include "world/units/GameCharacterInfo.h"

void UIMainCharacterBind::OnStart() {
    sceneObject()->set_name(m_name);
    if (m_meshIsOver)
        return;
    auto prefab = Engine::Resources::Load<Engine::Prefab>(std::string("UI/") + m_name);
    Engine::SceneObject* root = prefab ? prefab->Instantiate(transform()) : nullptr;
    if (!root)
        return;
    Engine::Transform* head = root->transform()->Find("Up/MainCharacterHead");
    m_head = head ? head->sceneObject()->GetComponent<MainCharacterHead>() : nullptr;
    m_meshIsOver = true;
    m_clone = root->transform();
    m_up = root->transform()->Find("Up");
    if (Engine::Transform* down = root->transform()->Find("Down"))
        m_down = down->sceneObject();
    if (m_wantInit)
        SetUp();
}

void UIMainCharacterBind::Init() {
    m_wantInit = true;
    if (m_meshIsOver)
        SetUp();
}

void UIMainCharacterBind::SetUp() {
    MainCharacterHead* head = m_head.Get();
    if (head) {
        if (UIRootInstrance* root = UIRootInstrance::instance())
            root->JoinPanel(head->sceneObject(), eAnchorType::HUDPanel, true);
        head->transform()->set_localRotation(Engine::Quaternion::Identity());
        head->SetHead(m_info);
        head->SetName(m_info ? m_info->m_name : std::string());
    }
    transform()->set_localPosition({0, (m_info ? m_info->m_nameoffset : 0.0f) + START_HIGHT, 0});
    if (Engine::SceneObject* down = m_down.Get()) {
        if (Engine::Transform* unit = transform()->parent())
            down->transform()->SetParent(unit, false);
        down->transform()->set_localPosition(Engine::Vector3::Zero());
        down->transform()->set_localRotation(Engine::Quaternion::Euler(-90, 0, 0));
    }
    if (head)
        head->m_bind = sceneObject();
    if (m_action)
        m_action();
}

void UIMainCharacterBind::SetEnable(bool b) {
    if (Engine::SceneObject* down = m_down.Get())
        down->set_active(b);
    if (MainCharacterHead* head = m_head.Get())
        head->sceneObject()->set_active(b);
}

void UIMainCharacterBind::Clear() {
    if (MainCharacterHead* head = m_head.Get())
        head->ClearName();
    if (Engine::SceneObject* down = m_down.Get())
        down->set_active(false);
}

void UIMainCharacterBind::Remove() {
    if (MainCharacterHead* head = m_head.Get()) {
        if (Engine::Transform* up = m_up.Get())
            head->transform()->SetParent(up, false);
        head->Reset();
    }
    if (Engine::SceneObject* down = m_down.Get())
        if (Engine::Transform* clone = m_clone.Get())
            down->transform()->SetParent(clone, false);
    m_info = nullptr;
    m_wantInit = false;
    // Parked inactive with its layout, ready to be taken again.
    sceneObject()->set_active(false);
}

void UIMainCharacterBind::OnDestroy() {
    // The bar and the ground piece no longer sit under the bind.
    if (MainCharacterHead* head = m_head.Get())
        Engine::Destroy(head->sceneObject());
    if (Engine::SceneObject* down = m_down.Get())
        Engine::Destroy(down);
    UIObjectBind::OnDestroy();
}

void UIMainCharacterBind::SetTitle(std::int32_t titleId) {
    (void)titleId;  // the bar's title sprite belongs to the shared player head
}

void UIMainCharacterBind::ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) {
    (void)type;
    if (MainCharacterHead* head = m_head.Get())
        head->ShowHurt(static_cast<std::int32_t>(num), true, casterID);
}

void UIMainCharacterBind::ShowHitNum(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) {
    if (MainCharacterHead* head = m_head.Get())
        head->ShowHurt(num, IsMainCharacter, casterID);
}

void UIMainCharacterBind::AddExp(std::int64_t num) {
    if (MainCharacterHead* head = m_head.Get())
        head->AddExp(num);
}

void UIMainCharacterBind::AddHp(std::int64_t num) {
    if (MainCharacterHead* head = m_head.Get())
        head->AddHp(num);
}

void UIMainCharacterBind::ChangeNameColorByPkValue(GameCharacterInfo* info) {
    (void)info;  // the name colours belong to the shared player head
}

void UIMainCharacterBind::ChangeLeague(const std::string& name) {
    if (MainCharacterHead* head = m_head.Get())
        head->SetFactionName(name);
}

void UIMainCharacterBind::SetMine(GameCharacterInfo* info,
                                  const std::vector<ProtoNetWorkMessage::mine>& mines) {
    (void)info, (void)mines;  // the mine row belongs to the shared player head
}

void UIMainCharacterBind::ChangeVipLV(std::int32_t vip) {
    (void)vip;  // the VIP mark belongs to the shared player head
}
