#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"

namespace Engine {

template <class T>
class ClassInfo;

// Drives a model's animations by named parameters. The parameters are declared in the layout
// ("parameters": items "name" or "name:kind", kind float (the default), int, bool or trigger);
// code reads and writes them by name. Setting an unknown name or one of another kind does nothing.
class Animator : public Behaviour {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    static constexpr std::uint32_t kUnlinked = UINT32_MAX;     // not looked for yet
    static constexpr std::uint32_t kNoState = UINT32_MAX - 1;  // no clip of its name
    // What entering a clip's state reads of it; clips are fixed once added.
    struct ClipFigures {
        float length = 0;
        bool loop = false;
        bool events = false;
    };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;  // also a trigger that is set
        // The animator's own record of a bool that names a state, beside its value so that a set
        // reads one place: the clip's place in the list (kUnlinked, kNoState) and what entering it
        // takes, and when it was last set true (0: not since it was last set false).
        ClipFigures state;
        std::uint32_t stateClip = kUnlinked;
        std::uint32_t raisedAt = 0;
    };

    // The declared parameters, in declaration order.
    const std::vector<Parameter>& parameters() const;
    // Declares one more parameter; false when the name is taken.
    bool AddParameter(std::string name, ParameterType type);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    float speed() const noexcept { return m_speed; }
    void set_speed(float value) noexcept { m_speed = value; }

    // Named clips, declared in the layout ("clips": items "name:seconds[:loop][:Text@t,Text@t]"),
    // each also a state of layer 0. Cross-fading to a clip blends from the one playing over
    // `fadeSeconds`, then plays the new one to its end; an unknown clip is logged and changes
    // nothing. A looping clip starts over at its end; events are texts sent at clip times.
    struct Event {
        std::string text;
        float time = 0;
    };
    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<Event> events;
    };
    const std::vector<Clip>& clips() const;
    bool AddClip(std::string name, float length);
    bool AddClip(Clip clip);
    bool HasParameter(std::string_view name) const;

    // Parameter-driven states: a bool parameter set true whose name is a clip's (for "skill",
    // "skill<skillType>" when there is such a clip) makes that clip's state current at once; set
    // false while current, the state goes back to the latest other such parameter still true, else
    // to the first clip. Only layer 0 exists; `normalizedTime` is a fraction of the clip.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Seconds of the state now playing on the layer (0 for none or another layer).
    float GetCurrentStateLength(int layer = 0) const;
    // Seconds into the current state's clip.
    float stateTime() const noexcept { return m_clipTime; }
    // How far the state now playing on the layer has come, in lengths of its clip; passes of a
    // looping clip add up (1.5: halfway through the second). 0 for none or another layer.
    float normalizedTime(int layer = 0) const noexcept {
        if (layer != 0 || m_currentIndex == kNoClip || !(m_clipLength > 0))
            return 0;
        return static_cast<float>(m_passes) + m_clipTime / m_clipLength;
    }
    // Hears the current clip's events, in game time scaled by `speed`, each crossing once.
    void set_onEvent(std::function<void(const std::string&)> listener) { m_onEvent = std::move(listener); }
    bool CrossFade(std::string_view clip, float fadeSeconds = 0.3f);
    // The clip Play() starts: the first one declared; empty when there is none.
    std::string defaultClip() const;
    // Plays the default clip from its start, without a blend; false when there is none.
    bool Play();
    void Stop();
    // The clip last faded to (empty after Stop), and whether it is still running. The names are
    // the clips' own: read them again once a clip is added.
    const std::string& currentClip() const noexcept {
        return m_currentIndex == kNoClip ? NoName() : m_clips[m_currentIndex].name;
    }
    bool isPlaying() const noexcept {
        return m_currentIndex != kNoClip && (m_looping || m_clipTime < m_clipLength);
    }
    // The clip faded from, while the blend lasts.
    const std::string& fadingFrom() const noexcept {
        return m_fadingIndex == kNoClip ? NoName() : m_clips[m_fadingIndex].name;
    }
    float fadeWeight() const noexcept {
        return m_fadeSeconds > 0 ? std::min(1.0f, m_clipTime / m_fadeSeconds) : 1.0f;
    }

protected:
    void OnUpdate() override;

private:
    static const ClassInfo<Animator> s_class;
    static constexpr std::size_t kNoClip = static_cast<std::size_t>(-1);
    static ClipFigures FiguresOf(const Clip& clip) noexcept {
        return {clip.length, clip.loop, !clip.events.empty()};
    }
    static const std::string& NoName() noexcept;
    // Brings the declarations set by a layout into the parameter list.
    void Sync() const;
    Parameter* Find(std::string_view name, ParameterType type);
    const Parameter* Find(std::string_view name, ParameterType type) const;
    void SyncClips() const;
    // Appends a clip; the bools found without a state look again.
    void Append(Clip clip) const;
    const Clip* FindClip(std::string_view name) const;
    void Enter(std::size_t clip, ClipFigures figures, float fadeSeconds, float normalizedTime);
    void Enter(const Clip& clip, float fadeSeconds, float normalizedTime) {
        Enter(static_cast<std::size_t>(&clip - m_clips.data()), FiguresOf(clip), fadeSeconds, normalizedTime);
    }
    void OnBoolChanged(std::size_t parameter, bool value);
    // The place of the clip a bool parameter (by its place) stands for, or kNoClip; with its figures.
    std::size_t StateFor(std::size_t parameter, ClipFigures& figures) const;
    std::uint32_t NextRaise();
    void FireEvents(std::size_t clip, float from, float to, bool inclusiveEnd);

    // What each frame's step reads comes first, then what a set and the state change it makes
    // read: a crowd's stops and starts then read a few lines of each animator and its parameters,
    // nothing else. Clips and parameters are only ever appended, so a place in their lists stays
    // valid: the states playing and faded from are held by their clips' places, and names are
    // compared only where code passes one in.
    std::size_t m_currentIndex = kNoClip;
    float m_clipTime = 0;
    float m_clipLength = 0;
    float m_fadeSeconds = 0;
    float m_speed = 1;
    int m_passes = 0;
    bool m_looping = false;
    // The current clip has events: a clip's are fixed once it is added, and a step of a clip
    // without any reads nothing else of the animator's.
    bool m_clipHasEvents = false;
    std::size_t m_fadingIndex = kNoClip;
    // The first clip's figures: the state a lowered bool falls back to when no other is raised.
    mutable ClipFigures m_firstFigures;
    std::uint32_t m_raiseClock = 0;
    mutable std::size_t m_synced = 0;
    std::vector<std::string> m_declared;
    mutable std::vector<Parameter> m_parameters;
    mutable std::size_t m_clipsSynced = 0;
    std::vector<std::string> m_declaredClips;
    mutable std::vector<Clip> m_clips;
    std::function<void(const std::string&)> m_onEvent;
};

}  // namespace Engine
