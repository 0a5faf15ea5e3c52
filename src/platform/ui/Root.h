#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ui/EnumField.h"

namespace Engine {
template <class T>
class ClassInfo;
class Transform;
}  // namespace Engine

namespace Engine::UI {

// The top of a UI tree. It scales its node so that the screen is `activeHeight` units tall,
// with a camera of orthographic size 1 looking at it:
//   Flexible              one unit per screen pixel (height kept within the minimum and maximum)
//   Constrained           the reference screen (manual width x height) fills the screen: the
//                         height is fixed, or the width when fitting the width only, or whichever
//                         is tighter when fitting both
//   ConstrainedOnMobiles  Constrained on phones, Flexible elsewhere
// The scale follows the screen every frame while the root is enabled.
class Root : public Behaviour {
public:
    enum class Scaling { Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2 };

    Root() = default;

    Scaling scalingStyle() const noexcept { return m_scalingStyle; }
    void set_scalingStyle(Scaling value);
    int manualWidth() const noexcept { return m_manualWidth; }
    void set_manualWidth(int value);
    int manualHeight() const noexcept { return m_manualHeight; }
    void set_manualHeight(int value);
    int minimumHeight() const noexcept { return m_minimumHeight; }
    void set_minimumHeight(int value);
    int maximumHeight() const noexcept { return m_maximumHeight; }
    void set_maximumHeight(int value);
    bool fitWidth() const noexcept { return m_fitWidth; }
    void set_fitWidth(bool value);
    bool fitHeight() const noexcept { return m_fitHeight; }
    void set_fitHeight(bool value);

    // The style in force on this device.
    Scaling activeScaling() const;
    // UI units from the bottom of the screen to its top.
    int activeHeight() const;
    // UI units per screen pixel.
    float pixelSizeAdjustment() const;
    void UpdateScale();

    // Enabled roots, in the order they were enabled.
    static const std::vector<Root*>& list();
    // The root at or above the node; null when none.
    static Root* Find(const Transform* t);
    // UI units per screen pixel for a node (1 when it has no root above it).
    static float GetPixelSizeAdjustment(const Transform* t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static const ClassInfo<Root> s_class;

    Scaling m_scalingStyle = Scaling::Constrained;
    int m_manualWidth = 1280;
    int m_manualHeight = 720;
    int m_minimumHeight = 320;
    int m_maximumHeight = 1536;
    bool m_fitWidth = false;
    bool m_fitHeight = true;
};

std::span<const std::string_view> EnumNames(Root::Scaling);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::Root::Scaling);
