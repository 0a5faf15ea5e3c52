/*
 * Fills one hero cell, hands its stored hero to the click action and decides whether the reminder
 * shows; SetData has to come first, since without data a click does nothing and the reminder stays
 * hidden.
 */
#include "growth/hero/HeroItem.h"

#include "growth/hero/HeroManager.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<HeroItem> HeroItem::s_class = Engine::ClassInfo<HeroItem>("HeroItem")
                                                          .Field("m_name", &HeroItem::m_name)
                                                          .Field("BattlingSpr", &HeroItem::BattlingSpr)
                                                          .Field("reminder", &HeroItem::reminder);

using UICommon::UICommonMethod;

void HeroItem::SetData(const HeroData& heroData, ClickAction onClick) {
    // The same hero in the same state keeps its name and its earlier click action; the new action
    // is dropped.
    if (!m_hasData || !data.Equals(&heroData)) {
        data = heroData;
        m_hasData = true;
        UICommonMethod::SetLabel(m_name.Get(), data.Name());
        if (!sceneObject()->active())
            sceneObject()->set_active(true);
        SetOnClick(std::move(onClick));
    }
    UICommonMethod::SetActive(BattlingSpr.Get(), data.state == HeroState::Combat);
}

void HeroItem::SetOnClick(ClickAction onClick) {
    m_onClick = std::move(onClick);
    // The listener reads data at click time, so it passes the hero held then.
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) {
        if (m_onClick && m_hasData)
            m_onClick(data);
    });
}

void HeroItem::Hide() {
    sceneObject()->set_active(false);
}

void HeroItem::CheckReminder(const HeroData* heroDataParm) {
    bool shown = m_hasData && data.CanActivite();
    // Equals compares the state too, so the given hero must match this cell in both id and state.
    if (!shown && m_hasData && !HeroManager::instance().HasInCombat(eHeroType::Master))
        shown = data.Equals(heroDataParm);
    UICommonMethod::SetActive(reminder.Get(), shown);
}
