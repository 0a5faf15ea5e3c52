/*
 * Loads a unit's overhead layout once and fills it anew for each unit that takes the bind from its
 * pool. Filling needs both the loaded layout and a unit record, so it is tried when the load ends
 * and again on Init, and does nothing until both are there. A fill spreads the parts out: the head
 * goes to the HUD panel, the shadow to the unit, while the bind itself stays at name height.
 * PutBack gathers them again and must run before the bind is pooled.
 */
#include "world/units/UIObjectBind.h"

#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/ObjectHead.h"

ObjectHead* UIObjectBind::head() const {
    return m_head.Get();
}

void UIObjectBind::OnStart() {
    const std::string name = BindName();
    if (name.empty())
        return;
    sceneObject()->set_name(name);
    // The load reports back through the callback; until then the part refs stay empty and the
    // forwarding calls find no head.
    InitResource(name, [this](bool ok, Engine::SceneObject* obj) { InitmeshOver(ok, obj); });
}

void UIObjectBind::InitmeshOver(bool ok, Engine::SceneObject* obj) {
    if (!ok || !obj)
        return;
    m_meshIsOver = true;
    m_clone = obj;
    Engine::Transform* root = obj->transform();
    // The parts are looked up by path from the layout's root. One that is not found leaves its ref
    // empty, and later code skips it.
    if (Engine::Transform* h = root->Find(HeadPath()))
        m_head = h->sceneObject()->GetComponent<ObjectHead>();
    if (Engine::Transform* up = root->Find("Up"))
        m_up = up->sceneObject();
    if (Engine::Transform* down = root->Find("Down"))
        m_down = down->sceneObject();
    Fill();
}

// A bind whose layout is still loading is not filled here; InitmeshOver does it with the record
// set by then.
void UIObjectBind::Init() {
    if (m_meshIsOver)
        Fill();
}

void UIObjectBind::Fill() {
    if (!m_info)
        return;
    if (ObjectHead* head = m_head.Get()) {
        if (UIRootInstrance* root = UIRootInstrance::instance())
            root->JoinPanel(head->sceneObject(), eAnchorType::HUDPanel, true);
        head->transform()->set_localEulerAngles({0, 0, 0});
        head->SetHead(m_info);
        head->SetName(m_info->m_name);
        head->m_bind = sceneObject();
    }
    // Height above the unit's origin: a name offset of 0.5 gives 0.5 + 2.5 = 3.
    transform()->set_localPosition({0, m_info->m_nameoffset + START_HIGHT, 0});
    if (Engine::SceneObject* down = m_down.Get()) {
        // The shadow becomes a sibling of the bind, so that it lies at the unit's origin and not
        // at name height. The bind must already be parented under the unit.
        down->transform()->SetParent(transform()->parent(), false);
        down->transform()->set_localPosition(Engine::Vector3::Zero());
        down->transform()->set_localEulerAngles({-90, 0, 0});
    }
    FillKind();
}

void UIObjectBind::PutBack() {
    if (ObjectHead* head = m_head.Get()) {
        head->Reset();
        // A pooled head still hears the enemy and team events: it must not read the gone unit.
        head->m_info = nullptr;
        if (Engine::SceneObject* up = m_up.Get())
            head->transform()->SetParent(up->transform(), false);
    }
    // Left where Fill put it, the shadow would stay with the old unit.
    if (Engine::SceneObject* down = m_down.Get())
        if (Engine::SceneObject* clone = m_clone.Get())
            down->transform()->SetParent(clone->transform(), false);
    // With no record, a later Init fills nothing until SetHead gives the next unit.
    m_info = nullptr;
}

void UIObjectBind::Clear() {
    if (ObjectHead* head = m_head.Get())
        head->ClearName();
    if (Engine::SceneObject* down = m_down.Get())
        down->set_active(false);
}

void UIObjectBind::OnDestroy() {
    // The head and the shadow may live outside the bind's own object.
    if (ObjectHead* head = m_head.Get())
        Engine::Destroy(head->sceneObject());
    if (Engine::SceneObject* down = m_down.Get())
        Engine::Destroy(down);
    GameUnitBase<>::OnDestroy();
}

void UIObjectBind::ShowText(int languageId) {
    if (ObjectHead* head = m_head.Get())
        head->ShowPiaoZi(GameHelpers::Language(languageId));
}

void UIObjectBind::ShowMaBi() {
    ShowText(1011037);
}

void UIObjectBind::ShowZhongDu() {
    ShowText(1011119);
}

void UIObjectBind::ShowKunMo() {
    ShowText(1011406);
}

void UIObjectBind::ShowFangYu() {
    ShowText(1011035);
}
