/*
 * Loads the award window's layout and, once that succeeds, raises SetupLotteryPrize so that its
 * listeners can react; a failed load raises nothing.
 */
#include "activity/lottery/UILotteryAward.h"

#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UILotteryAward> UILotteryAward::s_class =
    Engine::ClassInfo<UILotteryAward>("UILotteryAward");

void UILotteryAward::OnStart() {
    Engine::Ref<UILotteryAward> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::SetupLotteryPrize);
    });
}
