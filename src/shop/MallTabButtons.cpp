/*
 * Connects the mall's tabs through one shared event. A click raises Mall_SeleteButtonClick with
 * the tab's mall type, and each created tab listens to that event and restores its own background,
 * so the tabs need no references to one another.
 */
#include "shop/MallTabButtons.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

namespace {
constexpr const char* kDefaultTabSprite = "ui_common_tab_04";
}  // namespace

template <class T>
Engine::ClassInfo<T> MallTabButton::Bind(const char* name) {
    Engine::ClassInfo<T> info(name);
    info.Field("m_label", &T::m_label).Field("m_bg", &T::m_bg).Method("Click", &T::Click);
    // The field exists only in tabs derived from MallTabButtonWithSprite; without the compile-time
    // test, Bind would not compile for the others.
    if constexpr (std::is_base_of_v<MallTabButtonWithSprite, T>)
        info.Field("btn_spriteName", &T::btn_spriteName);
    return info;
}

const Engine::ClassInfo<DayButton> DayButton::s_class = MallTabButton::Bind<DayButton>("DayButton");
const Engine::ClassInfo<GoldButton> GoldButton::s_class = MallTabButton::Bind<GoldButton>("GoldButton");
const Engine::ClassInfo<PointButton> PointButton::s_class = MallTabButton::Bind<PointButton>("PointButton");
const Engine::ClassInfo<DrugButton> DrugButton::s_class = MallTabButton::Bind<DrugButton>("DrugButton");
const Engine::ClassInfo<GemsButton> GemsButton::s_class = MallTabButton::Bind<GemsButton>("GemsButton");
const Engine::ClassInfo<CreditButton> CreditButton::s_class =
    MallTabButton::Bind<CreditButton>("CreditButton");

void MallTabButton::OnCreate() {
    // The callback captures this, so the subscription must be removed before the tab is gone.
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick, this, nullptr,
                                            [this](std::int32_t type) { Reset(type); });
    m_subscribed = true;
}

void MallTabButton::OnDestroy() {
    // A tab that was never created has nothing to remove, and the event hub may already be gone
    // during shutdown.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick, this, nullptr);
}

void MallTabButton::Reset(std::int32_t) {
    Engine::UI::Sprite* bg = m_bg.Get();
    if (!bg)
        return;
    const std::string* restore = RestoreSprite();
    // An empty sprite name from the layout counts as not set and falls back to the default.
    bg->set_spriteName(restore && !restore->empty() ? *restore : std::string(kDefaultTabSprite));
    bg->MakePixelPerfect();
}

void MallTabButton::Click() {
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick,
                                           static_cast<std::int32_t>(Raises()));
    if (Engine::UI::Sprite* bg = m_bg.Get())
        bg->MakePixelPerfect();
}
