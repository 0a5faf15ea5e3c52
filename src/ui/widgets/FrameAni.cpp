/*
 * Adds up frame time in OnLateUpdate and writes the next sprite name to the icon whenever one
 * interval has passed.
 */
#include "ui/widgets/FrameAni.h"

#include "platform/ClassRegistry.h"
#include "platform/Time.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<FrameAni> FrameAni::s_class = Engine::ClassInfo<FrameAni>("FrameAni")
                                                          .Field("aniName", &FrameAni::aniName)
                                                          .Field("m_Icon", &FrameAni::m_Icon)
                                                          .Field("mFPS", &FrameAni::mFPS);

void FrameAni::OnStart() {
    FrameCount = static_cast<int>(aniName.size());
}

void FrameAni::OnLateUpdate() {
    mDelta += Engine::Time::delta();
    // An mFPS of 0 gives an interval of 0, which advances one entry on every frame where time
    // moves.
    const float rate = mFPS != 0 ? 1.0f / static_cast<float>(mFPS) : 0.0f;
    if (mDelta <= rate)
        return;
    // Keeps the remainder so that the average rate holds: at 10 a second, 0.112 s leaves 0.012 s
    // for the next entry.
    mDelta = rate > 0 ? mDelta - rate : 0;
    if (frame >= FrameCount)
        frame = 0;
    // FrameCount is taken once at start, so the live size is checked again; this also covers an
    // empty list.
    if (frame < static_cast<int>(aniName.size()))
        if (Engine::UI::Sprite* icon = m_Icon.Get())
            icon->set_spriteName(aniName[static_cast<std::size_t>(frame)]);
    ++frame;
}
