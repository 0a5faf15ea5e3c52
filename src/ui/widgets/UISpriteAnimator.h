#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Sprite;
}

// A flipbook played forward or backward on demand, one entry every m_time seconds. The forward
// run shows entries 0 to count - 2 and the backward run count - 2 down to 0: the last entry of the
// list is never shown, and a run that ends leaves m_index where the other direction starts.
class UISpriteAnimator : public Engine::Behaviour {
public:
    struct SpriteAnimator {
        std::string m_name;
    };

    Engine::Ref<Engine::UI::Sprite> m_sprite;
    std::vector<SpriteAnimator> m_group;
    float m_time = 0;
    bool m_playing = false;
    bool m_reverseing = false;
    int m_index = 0;

    void Play(bool ignorePlay);
    void PlayMenu() { Play(true); }
    void Reverse(bool ignorePlay);
    void ReverseMenu() { Reverse(true); }

protected:
    void OnDisable() override;

private:
    static const Engine::ClassInfo<UISpriteAnimator> s_class;
    Engine::Routine Forward();
    Engine::Routine Backward();
    void Show(int index);

    Engine::RoutineHandle m_forward;
    Engine::RoutineHandle m_backward;
};

// An entry of the group is written as its sprite name.
template <>
struct Engine::FieldCodec<UISpriteAnimator::SpriteAnimator>
    : Engine::ScalarCodec<UISpriteAnimator::SpriteAnimator> {
    static std::string TypeName() { return "sprite name"; }
    static bool Parse(std::string_view s, UISpriteAnimator::SpriteAnimator& out, const BindContext&,
                      std::string&) {
        out.m_name.assign(s);
        return true;
    }
};
