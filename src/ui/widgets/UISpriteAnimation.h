#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

// Plays the sprites of the object's atlas whose names start with a prefix, in name order, at a
// fixed rate; a new prefix starts from its first frame.
class UISpriteAnimation : public Engine::Behaviour {
public:
    float framesPerSecond = 10;
    bool loop = true;

    const std::string& namePrefix() const noexcept { return m_prefix; }
    void set_namePrefix(std::string prefix);
    // The frame names of the current prefix (the atlas as it is now).
    const std::vector<std::string>& frames();
    int frameIndex() const noexcept { return m_index; }

protected:
    void OnUpdate() override;

private:
    std::string m_prefix;
    std::vector<std::string> m_frames;
    bool m_listed = false;
    int m_index = 0;
    float m_elapsed = 0;
    static const Engine::ClassInfo<UISpriteAnimation> s_class;
};
