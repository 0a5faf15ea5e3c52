/*
 * Draws one slot in one of its looks and answers clicks on it. Set fills the slot from an item
 * record, SetMedal from a medal id, and Reset returns it to the empty look. Set keeps a copy of
 * the record, from which ButtonOnClick later builds the item for its tips, while OnClickMedal
 * passes on the row that SetMedal found. PlayerInfo resets its slots before filling them, because
 * Set with null only forgets the record and leaves the widgets as drawn.
 */
#include "social/PlayerEquipment.h"

#include <memory>

#include "config/ItemDefManager.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/treasure/CimeliaDes.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"

// Each text name is given separately from its member pointer, so the compiler cannot notice when
// the two no longer match.
const Engine::ClassInfo<PlayerEquipment> PlayerEquipment::s_class =
    Engine::ClassInfo<PlayerEquipment>("PlayerEquipment")
        .Field("_desScript", &PlayerEquipment::_desScript)
        .Field("m_notEquipment", &PlayerEquipment::m_notEquipment)
        .Field("m_equipment", &PlayerEquipment::m_equipment)
        .Field("m_icon", &PlayerEquipment::m_icon)
        .Field("m_quality", &PlayerEquipment::m_quality)
        .Field("m_level", &PlayerEquipment::m_level)
        .Field("m_bgQuality", &PlayerEquipment::m_bgQuality)
        .Method("ButtonOnClick", &PlayerEquipment::ButtonOnClick)
        .Method("OnClickMedal", &PlayerEquipment::OnClickMedal);

namespace {

using WidgetSet::Show;

}  // namespace

void PlayerEquipment::Set(const ProtoNetWorkMessage::item_info* info) {
    if (!info) {
        m_info.reset();
        return;
    }
    // Copied, because the pointer leads into a message that may be released before the player
    // clicks the slot.
    m_info = *info;
    Show(m_notEquipment, false);
    const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(info->item_id());
    if (!row)
        return;
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(row->m_bagicon);
    if (Engine::UI::Sprite* quality = m_quality.Get())
        quality->set_spriteName(GameHelpers::instance().GetQualityIconName(row->m_quality));
    const int level = info->strong_level();
    // Level 0 clears the text, while level 7 reads "+7".
    if (Engine::UI::Label* label = m_level.Get())
        label->set_text(level < 1 ? std::string() : Format("+{0}", level));
    // The strengthen level decides whether this frame is visible, but god_cast picks its sprite.
    if (Engine::UI::Sprite* frame = m_bgQuality.Get()) {
        if (level < 1) {
            frame->sceneObject()->set_active(false);
        } else {
            frame->sceneObject()->set_active(true);
            frame->set_spriteName(GameHelpers::GetStrengthBgSpriteByLevel(info->god_cast()));
        }
    }
    GameHelpers::instance().StrengLevelShowFrameAni(level, sceneObject(), info->id());
    Show(m_equipment, true);
}

void PlayerEquipment::SetMedal(int medalId) {
    Show(m_notEquipment, false);
    Show(m_equipment, true);
    _honourdef = HonourDefManagerInstance::instance().GetDataByID(medalId);
    // A medal id with no row blanks the icon, so the picture drawn before does not stay.
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(_honourdef ? _honourdef->m_icon : std::string());
}

void PlayerEquipment::Reset() {
    // Must run before m_info is cleared: a stored record is the only sign that Set may have
    // started a frame animation on this object.
    if (m_info)
        GameHelpers::instance().StrengLevelShowFrameAni(0, sceneObject(), 0);
    m_info.reset();
    Show(m_notEquipment, true);
    Show(m_equipment, false);
    if (Engine::UI::Label* label = m_level.Get())
        label->set_text("");
}

void PlayerEquipment::ButtonOnClick() {
    if (!m_info)
        return;
    // The tips read the instance: its row, strengthen level and god-cast level.
    auto item = std::make_shared<Item>(*m_info);
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item, true);
}

void PlayerEquipment::OnClickMedal() {
    CimeliaDes* des = _desScript.Get();
    if (!des)
        return;
    des->sceneObject()->set_active(true);
    des->SetHonour(_honourdef);
}
