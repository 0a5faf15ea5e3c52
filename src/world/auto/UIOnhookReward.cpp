/*
 * Registers the on-hook window's class and loads its layout when it starts.
 */
#include "world/auto/UIOnhookReward.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIOnhookReward> UIOnhookReward::s_class =
    Engine::ClassInfo<UIOnhookReward>("UIOnhookReward");

void UIOnhookReward::OnStart() {
    LoadLayout(ResName, ResName);
}
