/*
 * Chooses a height in virtual units for the screen and scales the root's object so that this
 * height spans two units in its parent's space. The setters, creation, enabling and each update
 * lead to UpdateScale, which asks activeHeight afresh, so a change of screen size is picked up by
 * the next update. Enabled roots are also kept in one shared list, while the static lookups walk
 * up from a transform and do not use it.
 */
#include "platform/ui/Root.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Transform.h"

namespace Engine::UI {
namespace {

// A static inside the function is built on first use, so the list exists whenever a root first
// asks for it. It holds plain pointers, which OnDisable has to take out again.
std::vector<Root*>& Enabled() {
    static std::vector<Root*> roots;
    return roots;
}

}  // namespace

std::span<const std::string_view> EnumNames(Root::Scaling) {
    static constexpr std::string_view names[] = {"Flexible", "Constrained", "ConstrainedOnMobiles"};
    return names;
}

const ClassInfo<Root> Root::s_class = ClassInfo<Root>("Root")
                                          .Field("scalingStyle", &Root::m_scalingStyle)
                                          .Field("manualWidth", &Root::m_manualWidth)
                                          .Field("manualHeight", &Root::m_manualHeight)
                                          .Field("minimumHeight", &Root::m_minimumHeight)
                                          .Field("maximumHeight", &Root::m_maximumHeight)
                                          .Field("fitWidth", &Root::m_fitWidth)
                                          .Field("fitHeight", &Root::m_fitHeight);

void Root::set_scalingStyle(Scaling value) {
    m_scalingStyle = value;
    UpdateScale();
}
void Root::set_manualWidth(int value) {
    m_manualWidth = value;
    UpdateScale();
}
void Root::set_manualHeight(int value) {
    m_manualHeight = value;
    UpdateScale();
}
void Root::set_minimumHeight(int value) {
    m_minimumHeight = value;
    UpdateScale();
}
void Root::set_maximumHeight(int value) {
    m_maximumHeight = value;
    UpdateScale();
}
void Root::set_fitWidth(bool value) {
    m_fitWidth = value;
    UpdateScale();
}
void Root::set_fitHeight(bool value) {
    m_fitHeight = value;
    UpdateScale();
}

// Settles ConstrainedOnMobiles into one of the other two styles, so callers need to tell only
// those apart.
Root::Scaling Root::activeScaling() const {
    if (m_scalingStyle != Scaling::ConstrainedOnMobiles)
        return m_scalingStyle;
    RuntimePlatform p = Device::Instance().Platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhone ? Scaling::Constrained
                                                                         : Scaling::Flexible;
}

int Root::activeHeight() const {
    auto& device = Device::Instance();
    int sw = std::max(1, device.ScreenWidth());
    int sh = std::max(1, device.ScreenHeight());
    // Follows the screen within the limits: with 320 and 960, a screen 720 high stays 720 and one
    // 1080 high gives 960.
    if (activeScaling() == Scaling::Flexible)
        return std::clamp(sh, std::max(1, m_minimumHeight), std::max(m_minimumHeight, m_maximumHeight));
    int manualH = std::max(1, m_manualHeight);
    int manualW = std::max(1, m_manualWidth);
    float screenAspect = static_cast<float>(sw) / static_cast<float>(sh);
    float referenceAspect = static_cast<float>(manualW) / static_cast<float>(manualH);
    // With both fits on, the width decides on screens narrower than the reference, so the whole
    // reference area stays in view. For 1280 x 720 on a 1024 x 768 screen the aspect is 1.333
    // against 1.778, and the height becomes 1280 / 1.333 = 960. With neither fit on, the manual
    // height is used.
    bool byWidth = m_fitWidth && (!m_fitHeight || screenAspect < referenceAspect);
    if (byWidth)
        return static_cast<int>(std::lround(manualW / screenAspect));
    return manualH;
}

// Virtual units per screen pixel: an active height of 720 on a screen 1080 high gives about 0.667,
// so 30 pixels of movement are 20 units.
float Root::pixelSizeAdjustment() const {
    int sh = std::max(1, Device::Instance().ScreenHeight());
    return static_cast<float>(activeHeight()) / static_cast<float>(sh);
}

void Root::UpdateScale() {
    if (!sceneObject())
        return;
    float s = 2.0f / static_cast<float>(std::max(1, activeHeight()));
    Vector3 scale{s, s, s};
    // This runs every update, so the transform is written only when the scale really differs.
    if (transform()->localScale() != scale)
        transform()->set_localScale(scale);
}

void Root::OnCreate() {
    UpdateScale();
}

void Root::OnEnable() {
    Enabled().push_back(this);
    UpdateScale();
}

void Root::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Root::OnUpdate() {
    UpdateScale();
}

// This is the live list, not a copy: enabling or disabling a root while going through it
// invalidates the iteration.
const std::vector<Root*>& Root::list() {
    return Enabled();
}

// The search includes the given transform itself; a null one answers null, which
// GetPixelSizeAdjustment turns into a factor of 1.
Root* Root::Find(const Transform* t) {
    for (; t; t = t->parent())
        if (Root* r = t->sceneObject()->GetComponent<Root>())
            return r;
    return nullptr;
}

float Root::GetPixelSizeAdjustment(const Transform* t) {
    Root* r = Find(t);
    return r ? r->pixelSizeAdjustment() : 1.0f;
}

}  // namespace Engine::UI
