#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Element.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Geometry.h"

namespace Engine {
template <class T>
class ClassInfo;
class Transform;
}  // namespace Engine

namespace Engine::UI {

enum class Clipping {
    None = 0,
    SoftClip = 1,              // the clip region hides what lies outside it, fading over the softness
    ConstrainButDontClip = 2,  // the region constrains content but hides nothing
};
std::span<const std::string_view> EnumNames(Clipping);

// A group of widgets drawn together: its integer depth orders it against other panels (a
// widget's own depth orders it inside its panel), its alpha multiplies into every widget under
// it, and it may clip them to a rectangle in its own space. Scrolling moves the panel's node one
// way and its clip offset the other, so the visible window stays put while the content moves.
class Panel : public Element {
public:
    int depth() const noexcept { return m_depth; }
    void set_depth(int value) noexcept { m_depth = value; }
    float alpha() const override { return m_alpha; }
    void set_alpha(float value) override;

    Clipping clipping() const noexcept { return m_clipping; }
    void set_clipping(Clipping value) noexcept { m_clipping = value; }
    bool hasClipping() const noexcept { return m_clipping == Clipping::SoftClip; }
    bool constrains() const noexcept { return m_clipping != Clipping::None; }
    // Centre x, y and width, height of the clip region before the offset.
    Vector4 baseClipRegion() const noexcept { return m_clipRegion; }
    void set_baseClipRegion(Vector4 region) noexcept { m_clipRegion = region; }
    Vector2 clipOffset() const noexcept { return m_clipOffset; }
    // Tells the clip-move listeners.
    void set_clipOffset(Vector2 offset);
    Vector2 clipSoftness() const noexcept { return m_clipSoftness; }
    void set_clipSoftness(Vector2 softness) noexcept { m_clipSoftness = softness; }
    // The clip region with the offset applied.
    Vector4 finalClipRegion() const;

    // The clip region, or without one the view of the camera that sees the panel's layer.
    std::array<Vector3, 4> localCorners() const override;
    // Width and height of what the panel shows.
    Vector2 GetViewSize() const;

    // Whether a world point lies inside the region of every clipping panel from here up.
    bool IsVisible(Vector3 worldPoint) const;

    // How far bounds given in the panel's space must move to sit inside the region (less the
    // softness): content larger than the region must cover it, smaller content must lie in it.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
    // Moves `target` (at once, or with a spring) so that its widgets lie within the region.
    // False when it already does.
    bool ConstrainTargetToBounds(Transform* target, bool immediate);

    // Called after the clip offset changed; answers a handle for RemoveClipMoveListener.
    int AddClipMoveListener(std::function<void(Panel&)> listener);
    void RemoveClipMoveListener(int handle);

    // The nearest panel on `t` or above it, inactive ones included; null when none.
    static Panel* Find(const Transform* t);

private:
    static const ClassInfo<Panel> s_class;

    int m_depth = 0;
    float m_alpha = 1;
    Clipping m_clipping = Clipping::None;
    Vector4 m_clipRegion{0, 0, 300, 200};
    Vector2 m_clipOffset;
    Vector2 m_clipSoftness{4, 4};

    struct Listener {
        int handle;
        std::function<void(Panel&)> fn;
    };
    std::vector<Listener> m_clipListeners;
    int m_nextListener = 1;
};

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::Clipping);
