/*
 * Repeats a named sound on a timer that runs from OnStart until OnDestroy cancels it.
 */
#include "world/scene/SceneObjectSFXPlayer.h"

#include "core/audio/AudioManager.h"
#include "platform/ClassRegistry.h"

ORRIN_CLASS(SceneObjectSFXPlayer, "SceneObjectSFXPlayer")
    .Field("m_audioName", &SceneObjectSFXPlayer::m_audioName)
    .Field("m_startTime", &SceneObjectSFXPlayer::m_startTime)
    .Field("m_loopTime", &SceneObjectSFXPlayer::m_loopTime);

namespace {
// Starting and cancelling must use the same key.
constexpr const char* kRepeat = "PlaySFX";
}

void SceneObjectSFXPlayer::OnStart() {
    // An unset start time becomes 100 ms.
    if (m_startTime == 0)
        m_startTime = 100;
    // Milliseconds are scaled to seconds: 1500 becomes 1.5.
    InvokeRepeating(kRepeat, m_startTime * 0.001f, m_loopTime * 0.001f, [this] { PlaySFX(); });
}

void SceneObjectSFXPlayer::OnDestroy() {
    CancelInvoke(kRepeat);
}

void SceneObjectSFXPlayer::PlaySFX() {
    if (!m_audioName.empty())
        AudioPlayHelper::PlaySFX(m_audioName);
}
