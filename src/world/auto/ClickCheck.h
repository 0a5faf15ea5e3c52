#pragma once

// Whether taps on the 3D world are handled (select a unit, walk to the tapped ground).
class ClickCheck {
public:
    static bool NeedCheck() noexcept { return s_needCheck; }
    static void set_NeedCheck(bool value) noexcept { s_needCheck = value; }

private:
    inline static bool s_needCheck = true;
};
