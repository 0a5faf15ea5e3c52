#include "items/model/Prop.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/UIGoodsTips.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<Prop> Prop::s_class = Engine::ClassInfo<Prop>("Prop")
                                                  .Field("m_sprite", &Prop::m_sprite)
                                                  .Field("m_quality", &Prop::m_quality)
                                                  .Field("m_number", &Prop::m_number)
                                                  .Field("m_binding", &Prop::m_binding)
                                                  .Field("m_StrengthLevel", &Prop::m_StrengthLevel)
                                                  .Field("m_name", &Prop::m_name);

void Prop::Set(const PropData& data) {
    m_prop = data;
    if (const ItemDef* def = data.def()) {
        if (Engine::UI::Sprite* s = m_sprite.Get())
            s->set_spriteName(def->m_bagicon);
        if (Engine::UI::Sprite* s = m_quality.Get())
            s->set_spriteName(GameHelpers::instance().GetQualityIconName(def->m_quality));
        if (Engine::UI::Label* l = m_number.Get())
            l->set_text(TableHelper::GetNumberStringNoF(data.number()));
        // A record's item is a template: it has no strengthen level.
        if (Engine::UI::Label* l = m_StrengthLevel.Get())
            l->set_text("");
        if (Engine::SceneObject* b = m_binding.Get())
            b->set_active(data.binding());
    }
    sceneObject()->set_active(true);
    Engine::UI::EventListener::Get(sceneObject())->onClick =
        [self = Engine::Ref<Prop>(this)](Engine::SceneObject*) {
            if (Prop* p = self.Get())
                p->ButtonOnClick();
        };
    if (Engine::UI::Label* l = m_name.Get(); l && data.def()) {
        const std::string text =
            Format(GameHelpers::GetColorFormatByQuality(data.def()->m_quality), data.def()->m_name);
        if (l->text() != text)
            l->set_text(text);
    }
}

void Prop::Reset() {
    sceneObject()->set_active(false);
    m_prop.reset();
}

void Prop::SetNumber(const std::string& number) {
    if (Engine::UI::Label* l = m_number.Get())
        l->set_text(number);
}

void Prop::ButtonOnClick() {
    if (!m_prop || !m_prop->prop())
        return;
    UIGoodsTips* tips =
        UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (tips)
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, m_prop->prop(), true);
}
