/*
 * Each update adds unscaled time to a counter and, once a frame period has passed, moves the index
 * one step and puts that name on the sprite. The names come from the sprite's atlas; they are
 * collected on first use and kept until the prefix changes.
 */
#include "ui/widgets/UISpriteAnimation.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<UISpriteAnimation> UISpriteAnimation::s_class =
    Engine::ClassInfo<UISpriteAnimation>("UISpriteAnimation")
        .Field("framesPerSecond", &UISpriteAnimation::framesPerSecond)
        .Field("loop", &UISpriteAnimation::loop);

void UISpriteAnimation::set_namePrefix(std::string prefix) {
    // Setting the same prefix again must not restart a running animation, so the index and the
    // elapsed time survive.
    if (prefix == m_prefix && m_listed)
        return;
    m_prefix = std::move(prefix);
    m_listed = false;
    m_index = 0;
    m_elapsed = 0;
}

const std::vector<std::string>& UISpriteAnimation::frames() {
    if (m_listed)
        return m_frames;
    m_frames.clear();
    Engine::UI::Sprite* sprite = sceneObject()->GetComponent<Engine::UI::Sprite>();
    if (const auto atlas = sprite ? sprite->atlas() : nullptr)
        for (const auto& s : atlas->sprites())
            if (s.name.compare(0, m_prefix.size(), m_prefix) == 0)
                m_frames.push_back(s.name);
    // Names are compared as plain text, so "run10" plays before "run2" unless the numbers are
    // padded to equal width.
    std::sort(m_frames.begin(), m_frames.end());
    m_listed = true;
    return m_frames;
}

void UISpriteAnimation::OnUpdate() {
    // Also keeps the division below away from zero.
    if (framesPerSecond <= 0 || m_prefix.empty())
        return;
    const std::vector<std::string>& names = frames();
    if (names.empty())
        return;
    m_elapsed += Engine::Time::unscaledDelta();
    const float period = 1.0f / framesPerSecond;
    if (m_elapsed < period)
        return;
    // The remainder is carried: at 10 frames a second, 0.13 s elapsed leaves 0.03 s for the next
    // frame.
    m_elapsed -= period;
    if (++m_index >= static_cast<int>(names.size())) {
        if (!loop) {
            m_index = static_cast<int>(names.size()) - 1;
            return;
        }
        m_index = 0;
    }
    if (Engine::UI::Sprite* sprite = sceneObject()->GetComponent<Engine::UI::Sprite>())
        sprite->set_spriteName(names[static_cast<std::size_t>(m_index)]);
}
