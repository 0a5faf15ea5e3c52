/*
 * Decides whether a button for the current exp ball is visible and opens the exp-ball window when
 * it is tapped. UpdateBtn makes the decision at start, on each UpdateExpBtn event and when the
 * bottom row closes. It also stores the ball in the static ExpBallPanel::m_SelectedItem, which is
 * how the window learns which ball to work on, since OnClick passes nothing along.
 */
#include "world/auto/ui/ExpBallBtn.h"

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/ui/UIExpBallPanel.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<ExpBallBtn> ExpBallBtn::s_class =
    Engine::ClassInfo<ExpBallBtn>("ExpBallBtn").Method("OnClick", &ExpBallBtn::OnClick);

void ExpBallBtn::OnCreate() {
    m_button = sceneObject()->GetComponent<Engine::UI::Button>();
    m_sprite = sceneObject()->GetComponent<Engine::UI::Sprite>();
    UIEM::instance().AddEvent(UIEventEnum::UpdateExpBtn, this, &ExpBallBtn::UpdateBtn);
    UIEM::instance().AddEvent(UIEventEnum::OnBottomBtns, this, &ExpBallBtn::OnBottomBtns);
    // The handler captures a Ref instead of a bare this, so a tap that arrives once the behaviour
    // is gone gets null and does nothing.
    Engine::UI::EventListener::Get(sceneObject())->onClick =
        [self = Engine::Ref<ExpBallBtn>(this)](Engine::SceneObject*) {
            if (ExpBallBtn* b = self.Get())
                b->OnClick();
        };
}

void ExpBallBtn::OnStart() {
    UpdateBtn();
}

void ExpBallBtn::OnDestroy() {
    // Checked first so that teardown does not call instance() when the event manager no longer
    // exists.
    if (!UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::UpdateExpBtn, this, &ExpBallBtn::UpdateBtn);
    UIEM::instance().RemoveEvent(UIEventEnum::OnBottomBtns, this, &ExpBallBtn::OnBottomBtns);
}

void ExpBallBtn::UpdateBtn() {
    std::shared_ptr<Item> ball = GameHelpers::GetCurrentEXPItem();
    // Stored before the visibility test, so the selection can be null or a ball that is not full
    // yet.
    ExpBallPanel::m_SelectedItem = ball;
    const std::int32_t level =
        GameGlobalData::HasInstance() ? GameGlobalData::instance().playerData().m_info.m_level : 0;
    // With Param2 at 500, a LuckValue of 499 hides the button and 500 shows it. Without global
    // data the level counts as 0, which fails any positive use level.
    const bool show =
        ball && ball->ItemID() != -1 && ball->LuckValue() >= ball->Param2() && level >= ball->UseLevel();
    if (show) {
        if (Engine::UI::Button* b = m_button.Get())
            b->set_normalSprite(ball->Icon());
        if (Engine::UI::Sprite* s = m_sprite.Get())
            s->set_spriteName(ball->Icon());
    }
    sceneObject()->set_active(show);
}

// Closing the row goes through UpdateBtn instead of simply switching the button on, so it comes
// back only if a ball still qualifies.
void ExpBallBtn::OnBottomBtns(bool open) {
    if (open)
        sceneObject()->set_active(false);
    else
        UpdateBtn();
}

void ExpBallBtn::OnClick() {
    UIManager::instance().OpenUI<UIExpBallPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
