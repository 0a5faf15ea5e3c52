#pragma once

#include "platform/Device.h"

// The screen's width over its height, as the HUD parts read it when they start.
inline float HudScreenRatio() {
    const Engine::Device& device = Engine::Device::Instance();
    const int height = device.ScreenHeight();
    return height > 0 ? static_cast<float>(device.ScreenWidth()) / static_cast<float>(height) : 0.0f;
}

// Wider than 2.1 : 1: the HUD parts move to their wide-screen places.
inline bool HudWideScreen() {
    return HudScreenRatio() > 2.1f;
}
