/*
 * Loads the window's layout with a callback that does nothing further, and plays the opening sound
 * on each Show, after the base class's own Show.
 */
#include "activity/lottery/UISpecialLotteryPanel.h"

#include "core/audio/AudioManager.h"

const Engine::ClassInfo<UISpecialLotteryPanel> UISpecialLotteryPanel::s_class =
    Engine::ClassInfo<UISpecialLotteryPanel>("UISpecialLotteryPanel");

void UISpecialLotteryPanel::OnStart() {
    // The layout's own components set themselves up.
    LoadLayout(Name, Name, [](bool, Engine::SceneObject*) {});
}

void UISpecialLotteryPanel::Show() {
    UIPanelBase::Show();
    AudioPlayHelper::PlaySFX(kOpenSound);
}
