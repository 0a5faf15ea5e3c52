/*
 * Fills an item cell from a PropData and opens the matching tips window when it is clicked. Set
 * keeps a copy of the record, writes to whichever widgets the layout provides, shows the object
 * and binds the click. The click handler reads that stored copy and not the widgets, so once Reset
 * or ClearData has dropped it a click does nothing. The tips windows are reached through hooks,
 * which keeps this code independent of them.
 */
#include "items/model/Prop.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// Built during static initialisation. The quoted names are separate from the members, so renaming
// a member in code leaves the name it is registered under unchanged.
const Engine::ClassInfo<Prop> Prop::s_class = Engine::ClassInfo<Prop>("Prop")
                                                  .Field("m_sprite", &Prop::m_sprite)
                                                  .Field("m_quality", &Prop::m_quality)
                                                  .Field("m_number", &Prop::m_number)
                                                  .Field("m_binding", &Prop::m_binding)
                                                  .Field("m_StrengthLevel", &Prop::m_StrengthLevel)
                                                  .Field("m_StrengthLevelBg", &Prop::m_StrengthLevelBg)
                                                  .Field("m_name", &Prop::m_name)
                                                  .Field("m_sell", &Prop::m_sell)
                                                  .Field("m_showType", &Prop::m_showType);

void Prop::Set(const PropData& data) {
    // A copy, so the caller's record may go away afterwards; the template Item inside is still
    // shared with it.
    m_prop = data;
    // This block needs the table row. For an id without one these widgets are left as they are,
    // while the object is still shown and made clickable below.
    if (const ItemDef* def = data.def()) {
        if (Engine::UI::Sprite* s = m_sprite.Get())
            s->set_spriteName(def->m_bagicon);
        if (Engine::UI::Sprite* s = m_quality.Get())
            s->set_spriteName(GameHelpers::instance().GetQualityIconName(def->m_quality));
        if (Engine::UI::Label* l = m_number.Get())
            l->set_text(TableHelper::GetNumberStringNoF(data.number()));
        const Item* item = data.prop().get();
        // Levels below 1 write an empty text and not "+0"; level 3 gives "+3". The empty text
        // matters in a reused cell, which may still show the last item's mark.
        if (Engine::UI::Label* l = m_StrengthLevel.Get())
            l->set_text(item && item->iStrongLevel() >= 1 ? Format("+{0}", item->StrongLevel())
                                                          : std::string());
        if (Engine::UI::Sprite* s = m_StrengthLevelBg.Get())
            s->set_spriteName(item ? GameHelpers::GetStrengthBgSprite(*item) : std::string());
        if (Engine::SceneObject* b = m_binding.Get())
            b->set_active(data.binding());
    }
    sceneObject()->set_active(true);
    // Assigned and not appended, so calling Set again on a reused cell does not make one click
    // open the tips twice.
    Engine::UI::EventListener::Get(sceneObject())->onClick =
        [self = Engine::Ref<Prop>(this)](Engine::SceneObject*) {
            // The reference is resolved at click time, since the widget may be gone by then; a
            // captured raw pointer could dangle.
            if (Prop* p = self.Get())
                p->ButtonOnClick();
        };
    if (Engine::UI::Label* l = m_name.Get(); l && data.def()) {
        const std::string text =
            Format(GameHelpers::GetColorFormatByQuality(data.def()->m_quality), data.def()->m_name);
        // Skips the write when the text is already right, which spares the label needless work
        // when a cell is refreshed with the same item.
        if (l->text() != text)
            l->set_text(text);
    }
}

// Sprites and texts keep their last values behind the hidden object; ClearData is the call that
// blanks widgets while leaving the object visible.
void Prop::Reset() {
    sceneObject()->set_active(false);
    m_prop.reset();
}

// Changes the label alone. The record's own number stays as it was, and the next Set with a known
// item writes that record's count over this text.
void Prop::SetNumber(const std::string& number) {
    if (Engine::UI::Label* l = m_number.Get())
        l->set_text(number);
}

void Prop::HideNumber() {
    // Deactivates the label's object, and neither Set nor SetNumber activates it again.
    if (Engine::UI::Label* l = m_number.Get())
        l->sceneObject()->set_active(false);
}

void Prop::SetSellNum(const std::string& number) {
    if (Engine::UI::Label* l = m_sell.Get())
        l->set_text(number);
}

void Prop::ClearData() {
    m_prop.reset();
    // Loops over addresses so that the references themselves are not copied into the list.
    for (const auto* ref : {&m_sprite, &m_quality, &m_StrengthLevelBg})
        if (Engine::UI::Sprite* s = ref->Get())
            s->set_spriteName("");
    for (const auto* ref : {&m_number, &m_StrengthLevel})
        if (Engine::UI::Label* l = ref->Get())
            l->set_text("");
    if (Engine::SceneObject* b = m_binding.Get())
        b->set_active(false);
}

void Prop::ButtonOnClick() {
    // Two cases end here: no record, after Reset or ClearData, and a record made from an unknown
    // id, which has no template item.
    if (!m_prop || !m_prop->prop())
        return;
    const Item& item = *m_prop->prop();
    // Wing pieces have their own tips window, so they leave before m_showType is considered.
    if (item.ItemType() == eItemType::WING_SUIT) {
        ItemHooks::ShowWingPieceTips()(m_prop->prop(), false);
        return;
    }
    // A soul piece always opens its own view of the tips.
    const auto showType = item.ItemType() == eItemType::VALUE_ITEM && item.detailtype() == 15
                              ? eShowGoodTipsType::SHOW_MOHUNEQUIP
                              : static_cast<eShowGoodTipsType>(m_showType);
    ItemHooks::ShowTips()(m_prop->prop(), showType, true);
}
