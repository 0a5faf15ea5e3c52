/*
 * Shows one soul type's icon and sits where the carousel puts it. A click first hands the button's
 * index to the carousel, then announces its soul type through WeaponSoulChange.
 */
#include "growth/weaponsoul/wuHunButton.h"

#include <string>

#include "config/tables/SoulsArtifacts.h"
#include "growth/weaponsoul/enHanceScrollView.h"
#include "helpers/GameHelpers.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<wuHunButton> wuHunButton::s_class =
    Engine::ClassInfo<wuHunButton>("wuHunButton").Field("m_icon", &wuHunButton::m_icon);

void wuHunButton::OnCreate() {
    if (Engine::UI::Sprite* icon = m_icon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject* clicked) {
            OnClickObj(clicked);
        };
}

void wuHunButton::RefreshData(const WeaponSoulDef* def) {
    // A null def is stored too: the icon keeps its last sprite, and a click then reaches the
    // carousel without raising the event.
    m_def = def;
    if (!def)
        return;
    // Every type up to the player's m_wuHun counts as active: with m_wuHun at 2, type 2 uses
    // "wuhun_2_1" and type 3 uses "wuhun_3_0".
    const bool active = GameHelpers::playerData().m_wuHun >= def->m_soulType;
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName("wuhun_" + std::to_string(def->m_soulType) + "_" + (active ? "1" : "0"));
}

void wuHunButton::UpdateScrollItemInfo(float x, float y, float scale) {
    targetPos = {x, y, targetPos.z};
    targetScale = {scale, scale, targetScale.z};
    transform()->set_localPosition(targetPos);
    transform()->set_localScale(targetScale);
}

void wuHunButton::OnClickObj(Engine::SceneObject*) {
    if (enHanceScrollView* carousel = enHanceScrollView::Instance())
        carousel->SetHoriTarItemIndex(scrollViewItemIndex);
    if (m_def)
        UIEM::instance().OnEvent(UIEventEnum::WeaponSoulChange, std::int32_t{m_def->m_soulType});
}
