#pragma once

#include <cstdint>
#include <vector>

#include "activity/operate/OpenServerActivity.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
}

// The special-bundles page of the open-server window: the selected bundle's price, the buy button
// and the bought mark.
class SpecialBundles : public OpenServerActivity {
public:
    // Frames within which a second buy click is ignored.
    static constexpr std::int64_t kClickFrames = 30;

    void OnInit() override;
    // The buy button: at most one accepted click per 30 frames; short of gold the no-gold hint.
    void PurchaseOnClick();
    // The manager's purchase callback: refresh, then the gold spent goes to analytics.
    void CallBack(std::int32_t position);
    // A bundle button was picked (the manager already holds its position).
    void bOnClick(std::int32_t position);
    void Refresh();

    Engine::Ref<Engine::SceneObject> mButton;
    Engine::Ref<Engine::SceneObject> mGotButton;
    Engine::Ref<Engine::UI::Label> mPrice;
    std::int64_t LastClickFrame = 0;
    bool m_clickedOnce = false;

private:
    static const Engine::ClassInfo<SpecialBundles> s_class;
};
