/*
 * Runs the wing window: it switches between the wing page and the equipment page, refreshes both
 * for the worn wing, and answers a level-up with an effect and a spending report. Requests arrive
 * as hub events that OnCreate subscribes and OnDestroy removes, or as clicks on the tabs. The
 * chosen page is kept in UIWingMgr::isShowWingCloth, outside this object, and OnEnable reads it to
 * pick the page. Closing may lead back to the character window, depending on a flag that
 * characterWingPanel::Open sets in GameGlobalData.
 */
#include "growth/wings/UIWingInterFaceControl.h"

#include <string>

#include "config/tables/WingsTitlesFashion.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/wings/UIWing.h"
#include "growth/wings/UIWingCloth.h"
#include "growth/wings/UIWingLeft.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonIntroduce.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIWingInterFaceControl> UIWingInterFaceControl::s_class =
    Engine::ClassInfo<UIWingInterFaceControl>("UIWingInterFaceControl")
        .Field("m_Title", &UIWingInterFaceControl::m_Title)
        .Field("m_Tab1Title", &UIWingInterFaceControl::m_Tab1Title)
        .Field("m_Tab2Title", &UIWingInterFaceControl::m_Tab2Title)
        .Field("m_left", &UIWingInterFaceControl::m_left)
        .Field("m_right", &UIWingInterFaceControl::m_right)
        .Field("m_HightLevel", &UIWingInterFaceControl::m_HightLevel)
        .Field("m_Tab1", &UIWingInterFaceControl::m_Tab1)
        .Field("m_Tab2", &UIWingInterFaceControl::m_Tab2)
        .Field("wing", &UIWingInterFaceControl::wing)
        .Field("introBtn", &UIWingInterFaceControl::introBtn)
        .Field("wingCloth", &UIWingInterFaceControl::wingCloth)
        .Field("wingResolvePanel", &UIWingInterFaceControl::wingResolvePanel)
        .Field("m_wingClothLeft", &UIWingInterFaceControl::m_wingClothLeft)
        .Method("Close", &UIWingInterFaceControl::Close);

namespace {

using UICommon::UICommonMethod;

void Colour(const Engine::Ref<Engine::UI::Label>& label, const Engine::Color& c) {
    if (Engine::UI::Label* l = label.Get())
        l->set_color(c);
}

// Sets both tabs in one call, so that the pair always changes together; a toggle that is not bound
// is passed over.
void Toggles(const Engine::Ref<Engine::UI::Toggle>& a, bool av, const Engine::Ref<Engine::UI::Toggle>& b,
             bool bv) {
    if (Engine::UI::Toggle* t = a.Get())
        t->Set(av, false);
    if (Engine::UI::Toggle* t = b.Get())
        t->Set(bv, false);
}

}  // namespace

// Each AddEvent here needs its RemoveEvent in OnDestroy, with the same event and method. The tab
// clicks go to the same handlers that OnEnable calls directly.
void UIWingInterFaceControl::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::Wing_UI, this, &UIWingInterFaceControl::WingWnd);
    hub.AddEvent(UIEventEnum::Refresh_Wing, this, &UIWingInterFaceControl::Ref);
    hub.AddEvent(UIEventEnum::Wing_LevelUp, this, &UIWingInterFaceControl::LevelUp);
    UICommonMethod::SetUiEventListenerClick(m_Tab1.Get() ? m_Tab1->sceneObject() : nullptr,
                                            [this](Engine::SceneObject* s) { OnWingClick(s); });
    UICommonMethod::SetUiEventListenerClick(m_Tab2.Get() ? m_Tab2->sceneObject() : nullptr,
                                            [this](Engine::SceneObject* s) { OnWingClothClick(s); });
    UICommonMethod::SetUiEventListenerClick(introBtn.Get(), [](Engine::SceneObject*) {
        if (UICommonIntroduce* intro = UIManager::instance().OpenUI<UICommonIntroduce>(ePanelShowStyle::Nomal,
                                                                                       EUICameraType::Normal))
            intro->SetLabelIntro(GameHelpers::Language(304001005));
    });
}

// The hub was given this object's pointer, so the subscriptions must end with the object. An event
// added in OnCreate has to be removed here too.
void UIWingInterFaceControl::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Wing_UI, this, &UIWingInterFaceControl::WingWnd);
    hub.RemoveEvent(UIEventEnum::Refresh_Wing, this, &UIWingInterFaceControl::Ref);
    hub.RemoveEvent(UIEventEnum::Wing_LevelUp, this, &UIWingInterFaceControl::LevelUp);
}

// Calls the click handlers with a null sender, which they ignore, so opening the window and
// clicking a tab set up the page in the same way. The tabs themselves are shown or hidden
// afterwards by isOpen, whichever page was picked.
void UIWingInterFaceControl::OnEnable() {
    UIWingMgr& mgr = UIWingMgr::instance();
    if (mgr.isShowWingCloth)
        OnWingClothClick(nullptr);
    else
        OnWingClick(nullptr);
    const bool open = mgr.isOpen();
    UICommonMethod::SetActive(m_Tab1.Get() ? m_Tab1->sceneObject() : nullptr, open);
    UICommonMethod::SetActive(m_Tab2.Get() ? m_Tab2->sceneObject() : nullptr, open);
}

void UIWingInterFaceControl::OnWingClick(Engine::SceneObject*) {
    UICommonMethod::Show(wing.Get());
    UICommonMethod::Hide(wingCloth.Get());
    // The resolve panel is separate from the equipment page, so hiding wingCloth alone is not
    // relied on to remove it.
    UICommonMethod::Hide(wingResolvePanel.Get());
    Colour(m_Tab1Title, CheckColor);
    Colour(m_Tab2Title, UnCheckColor);
    Toggles(m_Tab1, true, m_Tab2, false);
    UIWingMgr::instance().isShowWingCloth = false;
}

void UIWingInterFaceControl::OnWingClothClick(Engine::SceneObject*) {
    UIWingMgr::instance().isShowWingCloth = true;
    UICommonMethod::Hide(wing.Get());
    UICommonMethod::Show(wingCloth.Get());
    Colour(m_Tab2Title, CheckColor);
    Colour(m_Tab1Title, UnCheckColor);
    Toggles(m_Tab1, false, m_Tab2, true);
    // Raised when the wing page is left, both here and in Close. WingClothFresh follows last, once
    // the equipment page is shown and the flag is set.
    UIEM::instance().OnEvent(UIEventEnum::RemoveWingOneKeyLvUpOn);
    UIEM::instance().OnEvent(UIEventEnum::WingClothFresh);
}

void UIWingInterFaceControl::WingWnd() {
    // Goes through the hub rather than calling Ref directly, so that other subscribers of
    // Refresh_Wing are told as well as this object.
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Wing);
    OnWingClick(nullptr);
}

// Shows the worn wing on both left panels and the next one on the right. Wing id 0 or an id
// without a row returns early and leaves the panels as they were.
void UIWingInterFaceControl::Ref() {
    const std::int32_t wingId = GameHelpers::playerData().m_info.m_wings;
    const WingDef* row = wingId != 0 ? WingDefManagerInstance::instance().GetDataByID(wingId) : nullptr;
    if (!row)
        return;
    if (UIWingLeft* left = m_left.Get())
        left->Ref(wingId);
    if (UIWingClothLeft* cloth = m_wingClothLeft.Get())
        cloth->Ref(wingId);
    // A next id of 0 marks the last wing of the chain: there is nothing to preview, so
    // m_HightLevel takes the place of the right panel.
    if (row->m_next_id != 0) {
        UICommonMethod::SetActive(m_right.Get(), true);
        UICommonMethod::Hide(m_HightLevel.Get());
        if (UIWingRight* right = m_right.Get())
            right->Ref(row->m_next_id);
    } else {
        UICommonMethod::SetActive(m_right.Get(), false);
        UICommonMethod::Show(m_HightLevel.Get());
    }
}

void UIWingInterFaceControl::Close() {
    UIEM::instance().OnEvent(UIEventEnum::RemoveWingOneKeyLvUpOn);
    UIManager::instance().CloseUI<UIWing>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    GameGlobalData& global = GameGlobalData::instance();
    if (global.IsOpenMainCharacterPanel) {
        if (UIMainCharacter* character = UIManager::instance().OpenUI<UIMainCharacter>(
                ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
            character->ShowWing();
        // Cleared even if the character window did not open, so a later visit that starts
        // elsewhere does not return there.
        global.IsOpenMainCharacterPanel = false;
    }
    // Resets just the look of the tabs. isShowWingCloth keeps its value, and OnEnable sets the
    // toggles from it again.
    Toggles(m_Tab1, true, m_Tab2, false);
}

// The effect and the report are independent: the report is still sent if no effect could be
// played, and the effect still plays if the earlier wing has no row.
void UIWingInterFaceControl::LevelUp() {
    if (ParticleSystemBase* effect =
            EffectManager::instance().Play<ParticleSystemBase>("ui_jinjiechenggong", 1)) {
        // The component is added only when absent, so an effect object that already carries one
        // does not get a second.
        if (!effect->sceneObject()->GetComponent<ParticleRenderQueue>())
            effect->sceneObject()->AddComponent<ParticleRenderQueue>();
        effect->AutoRemoveActive();
        m_particle = effect;
    }
    const UIWingLeft* left = m_left.Get();
    // The price comes from the row of m_lastWingId on the left panel, not from the worn wing,
    // which may have changed with the level-up.
    const WingDef* before =
        left ? WingDefManagerInstance::instance().GetDataByID(left->m_lastWingId) : nullptr;
    if (!before)
        return;
    // A last type of 1 counts as one purchase and any other as ten. The count is widened before
    // multiplying: 10 times a price of 300,000,000 is 3,000,000,000, too large for 32 signed bits.
    // The float passed on is exact only up to 16,777,216; larger totals may be rounded.
    const std::int32_t count = left->m_lastType == 1 ? 1 : 10;
    TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(WingTitle), count,
                                static_cast<float>(static_cast<std::int64_t>(count) * before->m_cost_coin),
                                AssetType::Coin);
}
