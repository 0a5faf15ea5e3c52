/*
 * Feeds a gray blend from unscaled time, so it rises even while scaled time stands still, restarts
 * at each enabling and holds at 1 after a second.
 */
#include "activity/lottery/AfterDraw.h"

#include <algorithm>

#include "platform/ClassRegistry.h"
#include "platform/Time.h"

ORRIN_CLASS(AfterDraw, "AfterDraw");

void AfterDraw::OnStart() {
    m_shaderName = kShader;
    m_enabledAt = Engine::Time::unscaledTime();
}

void AfterDraw::OnEnable() {
    m_enabledAt = Engine::Time::unscaledTime();
}

float AfterDraw::per() const {
    return std::clamp(Engine::Time::unscaledTime() - m_enabledAt, 0.0f, 1.0f);
}

void AfterDraw::RenderImage() {
    m_material.SetVector("_per", {per(), 0, 0, 0});
}
