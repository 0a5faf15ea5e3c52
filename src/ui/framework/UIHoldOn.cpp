/*
 * Hooks the network layer up to the wait mask window: its open and close hooks go through
 * UIManager's class route, and a request left without an answer becomes a floating text.
 */
#include "ui/framework/UIHoldOn.h"

#include "net/AnswerWatch.h"
#include "net/NetworkHooks.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/HoldOn.h"
#include "ui/framework/UIManager.h"

namespace {
constexpr int kNoAnswerText = 404026;
}  // namespace

const Engine::ClassInfo<UIHoldOn> UIHoldOn::s_class = Engine::ClassInfo<UIHoldOn>("UIHoldOn");

void UIHoldOn::OnStart() {
    LoadLayout("HoldOn", "HoldOn");
}

void UIHoldOn::Show() {
    UIPanelBase::Show();
    // Runs on each show, not just in OnStart, because UIManager keeps the window and shows it
    // again.
    HoldOn::SafeReset();
}

ORRIN_REGISTER {
    NetworkHooks::OpenHoldOn().Set(
        [] { UIManager::instance().OpenUI<UIHoldOn>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
    // A tapped request the server never answered: the player is told instead of left waiting.
    AnswerWatch::NoAnswer().Set([](int) { FloatingText::Post(kNoAnswerText); });
    NetworkHooks::CloseHoldOn().Set(
        [] { UIManager::instance().CloseUI<UIHoldOn>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
