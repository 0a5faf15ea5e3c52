/*
 * Drives the frame of the settings window and its tab strip. A tab click does not touch the pages:
 * it sends TopBtn_Ref through the UISSBE hub, SystemPanel receives that event and hands the type
 * to TopBtn, and TopBtn switches pages, label colours and sprites. UISystem selects a page with
 * the same event, so it needs no reference to the panel. The panel hears the hub only between
 * OnCreate and OnDestroy, so a selection sent before it exists does not reach it.
 */
#include "app/settings/SystemPanel.h"

#include "app/settings/AutoSkillPanel.h"
#include "app/settings/BaseSettingPanel.h"
#include "app/settings/UISystem.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "login/StoreReviewMgr.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "world/auto/ui/AutoDrinkPanel.h"

using UICommon::UICommonMethod;

namespace {

// The auto-potion page shows and hides itself when it carries its own panel.
void ShowPage(Engine::SceneObject* page, bool show) {
    // A page the layout leaves unset is skipped, so callers can pass the result of Get()
    // unchecked.
    if (!page)
        return;
    if (AutoDrinkPanel* panel = page->GetComponent<AutoDrinkPanel>())
        panel->OnShow(show);
    else
        UICommonMethod::SetActive(page, show);
}

}  // namespace

const Engine::ClassInfo<SystemPanel> SystemPanel::s_class =
    Engine::ClassInfo<SystemPanel>("SystemPanel")
        .Field("m_basePanel", &SystemPanel::m_basePanel)
        .Field("m_autoPanel", &SystemPanel::m_autoPanel)
        .Field("m_skillPanel", &SystemPanel::m_skillPanel)
        .Field("m_bottomPanel", &SystemPanel::m_bottomPanel)
        .Field("m_topPanel", &SystemPanel::m_topPanel)
        .Field("m_baseBtn", &SystemPanel::m_baseBtn)
        .Field("m_autoBtn", &SystemPanel::m_autoBtn)
        .Field("m_pushBtn", &SystemPanel::m_pushBtn)
        .Method("CloseBtnCallBack", &SystemPanel::CloseBtnCallBack)
        .Method("BaseBtnClick", &SystemPanel::BaseBtnClick)
        .Method("AutoBtnClick", &SystemPanel::AutoBtnClick)
        .Method("PushBtnClick", &SystemPanel::PushBtnClick)
        .Method("OtherBtnClick", &SystemPanel::OtherBtnClick)
        .Method("SkillBtnClick", &SystemPanel::SkillBtnClick);

const Engine::ClassInfo<TopBtn> TopBtn::s_class = Engine::ClassInfo<TopBtn>("TopBtn")
                                                      .Field("m_baseBtnValue", &TopBtn::m_baseBtnValue)
                                                      .Field("m_autoBtnValue", &TopBtn::m_autoBtnValue)
                                                      .Field("m_pushBtnValue", &TopBtn::m_pushBtnValue)
                                                      .Field("m_otherBtnValue", &TopBtn::m_otherBtnValue)
                                                      .Field("m_skillBtnValue", &TopBtn::m_skillBtnValue)
                                                      .Field("m_baseBtnSprite", &TopBtn::m_baseBtnSprite)
                                                      .Field("m_autoBtnSprite", &TopBtn::m_autoBtnSprite)
                                                      .Field("m_pushBtnSprite", &TopBtn::m_pushBtnSprite)
                                                      .Field("m_otherBtnSprite", &TopBtn::m_otherBtnSprite)
                                                      .Field("m_skillBtnSprite", &TopBtn::m_skillBtnSprite)
                                                      .Field("m_basePanel", &TopBtn::m_basePanel)
                                                      .Field("m_autoPanel", &TopBtn::m_autoPanel)
                                                      .Field("m_pushPanel", &TopBtn::m_pushPanel)
                                                      .Field("m_bottomPanel", &TopBtn::m_bottomPanel)
                                                      .Field("m_skillPanel", &TopBtn::m_skillPanel)
                                                      .Field("m_OtherPanel", &TopBtn::m_OtherPanel)
                                                      .Field("m_String_1_new", &TopBtn::m_String_1_new)
                                                      .Field("m_String_2_new", &TopBtn::m_String_2_new);

// --- the frame ---

void SystemPanel::OnCreate() {
    auto& hub = UISSBE::instance();
    hub.AddEvent(SettingBroadcast::Show, this, &SystemPanel::Show);
    hub.AddEvent(SettingBroadcast::TopBtn_Ref, this, &SystemPanel::OnTopBtnRef);
}

// Undoes OnCreate pair by pair, with the same event, object and method. A handler added there and
// not removed here would leave the hub pointing at a destroyed panel.
void SystemPanel::OnDestroy() {
    auto& hub = UISSBE::instance();
    hub.RemoveEvent(SettingBroadcast::Show, this, &SystemPanel::Show);
    hub.RemoveEvent(SettingBroadcast::TopBtn_Ref, this, &SystemPanel::OnTopBtnRef);
}

// Receives tab clicks, the base-page choice made by Show and the requests UISystem sends. Without
// a tab strip the request is dropped.
void SystemPanel::OnTopBtnRef(SettingBtnType type) {
    if (TopBtn* strip = m_topPanel.Get())
        strip->ChangeBtnStatus(type);
}

// Answers the hub's Show event with a TopBtn_Ref event, which comes back to this panel through
// OnTopBtnRef. Whoever wants another page must send its own TopBtn_Ref after Show, as UISystem
// does once the layout has loaded.
void SystemPanel::Show() {
    UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, SettingBtnType::BaseSetting);
}

void SystemPanel::CloseBtnCallBack() {
    // The setting pages only call setters on the save file; Save runs here, before the window is
    // closed.
    LocallySaveFile::instance().Save();
    UIManager::instance().CloseUI<UISystem>();
}

// Like the other four tab handlers, this only announces the type. The strip changes when the event
// arrives at OnTopBtnRef, so clicks and outside requests share one path.
void SystemPanel::BaseBtnClick() {
    UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, SettingBtnType::BaseSetting);
}

void SystemPanel::AutoBtnClick() {
    UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, SettingBtnType::AutoDrink);
}

void SystemPanel::PushBtnClick() {
    UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, SettingBtnType::PushSetting);
}

void SystemPanel::OtherBtnClick() {
    UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, SettingBtnType::OtherSetting);
}

void SystemPanel::SkillBtnClick() {
    UISSBE::instance().OnEvent(SettingBroadcast::TopBtn_Ref, SettingBtnType::AutoSkillSet);
}

// --- the tab strip ---

void TopBtn::OnCreate() {
    // String_1 is the sprite of a tab that is not chosen, String_2 that of the chosen one. A name
    // from the layout replaces the default only when it is filled in. ChangeBtnStatus reads just
    // String_1 and String_2, so this has to run before the first selection.
    if (!m_String_1_new.empty())
        String_1 = m_String_1_new;
    if (!m_String_2_new.empty())
        String_2 = m_String_2_new;
}

// Works from the type alone and remembers no earlier choice: pages are hidden first and the chosen
// one is shown afterwards, so two pages are not left open together.
void TopBtn::ChangeBtnStatus(SettingBtnType type) {
    if (StoreReviewMgr::IsInReview) {
        // Review builds offer only the base and auto-potion pages.
        ShowPage(m_basePanel.Get(), false);
        ShowPage(m_autoPanel.Get(), false);
        const GameHelpers& helpers = GameHelpers::instance();
        // The two cases mirror each other: the chosen tab gets String_2, the other one String_1.
        if (type == SettingBtnType::AutoDrink) {
            UICommonMethod::SetSprite(m_baseBtnSprite.Get(), String_1);
            UICommonMethod::SetSprite(m_autoBtnSprite.Get(), String_2);
            if (m_autoBtnValue)
                m_autoBtnValue->set_color(helpers.RightBrightColor);
            ShowPage(m_autoPanel.Get(), true);
        } else if (type == SettingBtnType::BaseSetting) {
            UICommonMethod::SetSprite(m_baseBtnSprite.Get(), String_2);
            if (m_baseBtnValue)
                m_baseBtnValue->set_color(helpers.RightBrightColor);
            UICommonMethod::SetSprite(m_autoBtnSprite.Get(), String_1);
            ShowPage(m_basePanel.Get(), true);
        }
        // Leaves before the code below, so the push, other, skill and bottom objects are not
        // touched in this mode.
        return;
    }
    // Six objects for five tabs: the bottom panel has no tab of its own, but it must be hidden
    // with the pages because only the base page brings it back.
    Engine::SceneObject* pages[] = {m_basePanel.Get(),  m_autoPanel.Get(),  m_pushPanel.Get(),
                                    m_OtherPanel.Get(), m_skillPanel.Get(), m_bottomPanel.Get()};
    for (Engine::SceneObject* page : pages)
        ShowPage(page, false);

    // Labels, sprites and chosenPages share one order: base, auto, push, other, skill. The index
    // computed from the type picks from all three, so a new tab needs the same position in each.
    // An unset reference stays in its slot as null, which keeps the later positions right.
    Engine::UI::Label* labels[] = {m_baseBtnValue.Get(), m_autoBtnValue.Get(), m_pushBtnValue.Get(),
                                   m_otherBtnValue.Get(), m_skillBtnValue.Get()};
    Engine::UI::Sprite* sprites[] = {m_baseBtnSprite.Get(), m_autoBtnSprite.Get(), m_pushBtnSprite.Get(),
                                     m_otherBtnSprite.Get(), m_skillBtnSprite.Get()};
    const GameHelpers& helpers = GameHelpers::instance();
    // All labels go dark first; the chosen one is brightened further down, so the previously
    // chosen tab needs no special handling.
    for (Engine::UI::Label* label : labels)
        if (label)
            label->set_color(helpers.RightDarkColor);

    // Type values 1 to 5 become indexes 0 to 4: a value of 2 gives 1, the auto-potion tab. A value
    // of 0 gives -1 and fails the range check, which leaves every page hidden, every label dark
    // and the sprite names unchanged.
    const int chosen = static_cast<int>(type) - 1;
    if (chosen >= 0 && chosen < 5) {
        // With chosen at 2, the push sprite gets String_2 and the other four get String_1.
        for (int i = 0; i < 5; ++i)
            UICommonMethod::SetSprite(sprites[i], i == chosen ? String_2 : String_1);
        if (labels[chosen])
            labels[chosen]->set_color(helpers.RightBrightColor);
        // Unlike the pages array above, this one leaves out the bottom panel, so its positions
        // match the tab indexes.
        Engine::SceneObject* chosenPages[] = {m_basePanel.Get(), m_autoPanel.Get(), m_pushPanel.Get(),
                                              m_OtherPanel.Get(), m_skillPanel.Get()};
        ShowPage(chosenPages[chosen], true);
        // The bottom panel accompanies the base page only.
        if (type == SettingBtnType::BaseSetting)
            ShowPage(m_bottomPanel.Get(), true);
    }
    // Runs after the sprite names are set, so it acts on the sprite now shown and not on the one
    // it replaced.
    for (Engine::UI::Sprite* sprite : sprites)
        if (sprite)
            sprite->MakePixelPerfect();
}
