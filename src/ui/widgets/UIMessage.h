#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/resources/GameUnitBasePool.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class Camera;
class Component;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Label;
class Widget;
}  // namespace Engine::UI

// The label of one floating message's layout.
class UIMessageNodeControl : public MeshControllerBase {
public:
    Engine::Ref<Engine::UI::Label> m_table;
    bool _initFlg = false;

private:
    static const Engine::ClassInfo<UIMessageNodeControl> s_class;
};

// One floating message: rises with every newer one, fades, and goes back to the pool.
class UIMessageNode : public GameUnitBase<UIMessageNodeControl> {
public:
    void SetText(const std::string& text);
    void Init();
    // The same line posted again while this one shows: it stands where it is and its time starts
    // again, so that a repeated refusal reads once.
    void Renew();
    // Leaves at once, rising as it fades.
    void Leave();
    void OnNewNodeAdd();
    void MeshSetOver() override;

    std::string m_str;
    Engine::Vector3 m_pos;
    float Delta = 24;
    int iAllCount = 0;
    bool bIsIn = false;
    // True from coming on screen until its fade-out begins: the lines a player reads.
    bool m_standing = false;
    // When it was posted (or posted again), on the game's clock.
    float m_postedAt = 0;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIMessageNode> s_class;
    void Apply();
    void Free() override;
    Engine::Routine Life(bool renewed);
    Engine::Routine QuickExit();
    Engine::RoutineHandle m_life;
};

// The content of the message window: it owns the shared node pool while it lives.
class UIMessageControl : public UIPanelControl {
public:
    static GameUnitBasePool<UIMessageNode>* m_pool();
    void AddNode(const std::string& text);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIMessageControl> s_class;
};

// The message stack: every NewMessage text, throttled so that bursts stay readable.
class UIMessage : public UIPanelBase<UIMessageControl, UIDataInfoBase> {
public:
    bool IsIgnoreClose() override { return true; }
    void Hide() override;
    void Post(const std::string& text);
    // Texts posted so far, a line already standing renewed included: what a tap said, for the
    // script that tells whether a tap did anything.
    static std::uint64_t Posted() noexcept { return s_posted; }

    std::deque<std::string> m_list;
    TimeCounter m_count;
    // How far the stack stands above its own place, in the window's units: raised or lowered only
    // while a line there would lie over a control, a text or a picture of the window beneath it.
    float m_lift = 0;
    // Moves the stack to the nearest height at which its standing lines cover nothing a player
    // reads, taps or looks at (its own place first), or the one that covers least.
    void Place();
    // The lift, in the units of `stack`'s parent, at which `lines` (the screen boxes of what stands
    // in `stack` at `base`, its own place) cover least of what the screen shows outside that parent,
    // nearest first; `current` is kept while no other place is better. The pop-up notices share it.
    // `least`, when given, is what they cover there (0: nothing).
    static float ClearLift(Engine::Transform* stack, Engine::Vector3 base,
                           const std::vector<std::array<float, 4>>& lines, float current,
                           float* least = nullptr);

    // Where a stack of floating lines is drawn: the stack that slides, the frame it slides in and
    // the camera of its layer. The pop-up notices lay theirs out the same way.
    struct Stack {
        Engine::Transform* stack;
        Engine::Transform* frame;
        Engine::Camera* camera;
        // The stack `content` is, or none while it, its frame or its camera is missing.
        static std::optional<Stack> Of(Engine::Component* content);
        // The screen box of what `widget` draws, with the stack's contents moved by `rest` (in the
        // frame's units) to where they come to rest; none when it draws nothing.
        std::optional<std::array<float, 4>> RestingBox(Engine::UI::Widget& widget,
                                                       Engine::Vector3 rest) const;
    };

    // One object of the screen's upper levels as last seen: a window opening, closing, moving or
    // growing shows there.
    struct Mark {
        const void* object;
        bool active;
        float x, y, scale;
        bool operator==(const Mark&) const = default;
    };
    // Whether a window opened, closed, moved or grew beside `self` (a window under an anchor)
    // since `seen` was taken; `seen` becomes what is there now. Cheap enough for every look.
    static bool WindowsChanged(Engine::Transform* self, std::vector<Mark>& seen);
    static inline std::uint64_t s_posted = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIMessage> s_class;
    void Put(const std::string& text);
    // Renews the shown line that reads `text`; false when none does.
    bool RenewShown(const std::string& text);
    // The standing lines a player can read now (their layout and text are in).
    int ReadableLines() const;
    // Whether a window opened, closed, moved or grew since the last look.
    bool WindowsChanged();
    float m_placedAt = -1;
    int m_placedLines = 0;  // the lines the last placement saw
    float m_changedAt = -1;
    std::vector<Mark> m_marks;
};
