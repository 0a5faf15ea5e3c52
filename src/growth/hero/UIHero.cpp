/*
 * Loads the window's layout, finds the HeroPanel on it and then requests the hero data.
 */
#include "growth/hero/UIHero.h"

#include "growth/hero/HeroManager.h"
#include "growth/hero/HeroPanel.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIHero> UIHero::s_class = Engine::ClassInfo<UIHero>("UIHero");

void UIHero::OnStart() {
    Engine::Ref<UIHero> self(this);
    LoadLayout(Name, Name, [self](bool b, Engine::SceneObject* go) {
        if (UIHero* window = self.Get())
            window->InitOver(b, go);
    });
}

void UIHero::InitOver(bool b, Engine::SceneObject*) {
    if (!b)
        return;
    m_panel = UICommon::UICommonMethod::FindComponent<HeroPanel>(sceneObject(), "UIHero(Clone)");
    // m_panel must be found first, or this would only store the command again.
    SetCommand(lastJoin);
    lastJoin = "1";
    HeroManager::instance().SendGetHeroInfoMsg();
}

// The text does not choose the tab; the panel is given its own tabType.
void UIHero::SetCommand(const std::string& command) {
    lastJoin = command;
    if (HeroPanel* panel = m_panel.Get())
        panel->OnTabClick(HeroPanel::tabType);
}
