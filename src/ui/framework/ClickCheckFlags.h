#pragma once

// Whether touches reach the 3D world. The window manager switches it off behind blocking windows
// and the guide holds it while it shows; the world's touch handling (ClickCheck) reads it. Kept
// for the class, not a component: it is switched before any world scene exists.
class ClickCheckFlags {
public:
    static bool NeedCheck() noexcept { return m_bNeedCheck; }
    static void set_NeedCheck(bool value) noexcept { m_bNeedCheck = value && !IsGuideOpen; }
    // The guide's own switch, which ignores its flag.
    static void SetCheck(bool check) noexcept { m_bNeedCheck = check; }
    inline static bool IsGuideOpen = false;

protected:
    inline static bool m_bNeedCheck = true;
};
