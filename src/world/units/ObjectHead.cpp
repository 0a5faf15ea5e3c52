#include "world/units/ObjectHead.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/units/GameCharacterInfo.h"

void ObjectHead::SetName(const std::string& name) {
    if (Engine::UI::Label* label = m_name.Get())
        label->set_text(name);
}

void ObjectHead::ClearName() {
    SetName("");
}

void ObjectHead::FetchCameras() {
    if (!gameCamera)
        gameCamera = Engine::Camera::main();
    if (!uiCamera)
        if (UIRootInstrance* root = UIRootInstrance::instance())
            uiCamera = root->UICamera;
}

void ObjectHead::Move() {
    FetchCameras();
    Engine::Camera* world = gameCamera.Get();
    Engine::Camera* ui = uiCamera.Get();
    Engine::SceneObject* bind = m_bind.Get();
    if (!world || !ui || !bind)
        return;
    bool onScreen = false;
    if (m_info) {
        _pos = m_info->m_pos;
        _pos.y =
            _pos.y != 0 ? _pos.y + bind->transform()->localPosition().y : bind->transform()->position().y;
        m_viewPointPos = world->WorldToViewportPoint(_pos);
        onScreen = (world->orthographic() || m_viewPointPos.z > 0) && m_viewPointPos.x > -1 &&
                   m_viewPointPos.x < 1 && m_viewPointPos.y > -1 && m_viewPointPos.y < 1;
    }
    Engine::Transform* t = transform();
    if (onScreen) {
        t->set_position(ui->ViewportToWorldPoint(m_viewPointPos));
        const Engine::Vector3 local = t->localPosition();
        t->set_localPosition({std::floor(local.x), std::floor(local.y), 0});
    } else if (t->localPosition() != vectOff) {
        t->set_localPosition(vectOff);
    }
}

void OtherPlayerHead::SetName(const std::string& name) {
    // A player's name is theirs; a monster drawn as a player carries the client's own colours.
    const bool peer = !m_info || m_info->m_objType == eObjectType::NTYPE_PLAYER;
    ObjectHead::SetName(peer ? Engine::UI::EscapeMarkup(name) : name);
    if (m_info)
        SetFactionName(m_info->m_leagueName);
}

void OtherPlayerHead::SetFactionName(const std::string& name) {
    Engine::UI::Label* label = m_facName.Get();
    if (!label)
        return;
    if (name.empty()) {
        label->set_text("");
        label->sceneObject()->set_active(false);
        return;
    }
    label->set_text("<" + Engine::UI::EscapeMarkup(name) + ">");
    label->sceneObject()->set_active(true);
}

void OtherPlayerHead::OnChatQiPao(std::int32_t channel, const std::string& text, std::int64_t senderId) {
    (void)channel;
    if (!m_info || senderId != m_info->m_ID)
        return;
    if (Engine::UI::Label* label = m_SMSLabel.Get())
        label->set_text(Engine::UI::EscapeMarkup(text));
    if (Engine::SceneObject* bubble = m_SMS.Get())
        bubble->set_active(true);
}
