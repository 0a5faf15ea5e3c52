/*
 * Play and Reverse each start a coroutine that shows an entry, moves m_index by one and waits
 * m_time seconds. Both coroutines work on the same m_index, so a run started with ignorePlay false
 * goes on from wherever the index stands. With ignorePlay true the index is first put at that
 * direction's starting entry, and a run already going in that direction is restarted.
 */
#include "ui/widgets/UISpriteAnimator.h"

#include "platform/ui/Sprite.h"

const Engine::ClassInfo<UISpriteAnimator> UISpriteAnimator::s_class =
    Engine::ClassInfo<UISpriteAnimator>("UISpriteAnimator")
        .Field("m_sprite", &UISpriteAnimator::m_sprite)
        .Field("m_group", &UISpriteAnimator::m_group)
        .Field("m_time", &UISpriteAnimator::m_time)
        .Method("PlayMenu", &UISpriteAnimator::PlayMenu)
        .Method("ReverseMenu", &UISpriteAnimator::ReverseMenu);

void UISpriteAnimator::Show(int index) {
    // Out-of-range indices are ignored, because m_index is public and Backward checks only its
    // lower end.
    if (index < 0 || index >= static_cast<int>(m_group.size()))
        return;
    if (Engine::UI::Sprite* s = m_sprite.Get())
        s->set_spriteName(m_group[static_cast<std::size_t>(index)].m_name);
}

void UISpriteAnimator::Play(bool ignorePlay) {
    if (m_forward.running()) {
        if (!ignorePlay)
            return;
        // The index is set before the new routine starts, since Forward reads it at its first
        // step.
        m_index = 0;
        StopRoutine(m_forward);
        m_forward = StartRoutine(Forward());
        return;
    }
    m_playing = true;
    if (ignorePlay)
        m_index = 0;
    m_forward = StartRoutine(Forward());
}

void UISpriteAnimator::Reverse(bool ignorePlay) {
    // With five entries this is 3. It is negative for fewer than two entries, but Backward returns
    // before using it when there are fewer than three.
    const int start = static_cast<int>(m_group.size()) - 2;
    if (m_backward.running()) {
        if (!ignorePlay)
            return;
        m_index = start;
        StopRoutine(m_backward);
        m_backward = StartRoutine(Backward());
        return;
    }
    m_reverseing = true;
    if (ignorePlay)
        m_index = start;
    m_backward = StartRoutine(Backward());
}

Engine::Routine UISpriteAnimator::Forward() {
    if (!m_sprite || m_group.size() < 3)
        co_return;
    const int count = static_cast<int>(m_group.size());
    while (true) {
        // With five entries the run shows 0, 1, 2 and 3; the index is then 4, so it is put back to
        // 3 and the run ends.
        if (m_index >= count - 1) {
            m_index = count - 2;
            m_playing = false;
            co_return;
        }
        // Both runs share the index, so it is checked where it is read.
        Show(m_index);
        ++m_index;
        co_await Engine::Seconds{m_time};
    }
}

Engine::Routine UISpriteAnimator::Backward() {
    if (!m_sprite || m_group.size() < 3)
        co_return;
    while (true) {
        // The step after entry 0 leaves -1, which is put back to 0 for the next forward run.
        if (m_index < 0) {
            m_index = 0;
            m_reverseing = false;
            co_return;
        }
        Show(m_index);
        --m_index;
        co_await Engine::Seconds{m_time};
    }
}

void UISpriteAnimator::OnDisable() {
    m_playing = false;
    m_reverseing = false;
}
