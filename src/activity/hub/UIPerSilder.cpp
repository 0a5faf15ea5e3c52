/*
 * Redraws the daily liveness bar from DailyManager's numbers whenever Ref_DailyList is raised. Ref
 * passes the bar's width to the box list, then sets the slider and the number label, so boxes and
 * bar change in the same pass.
 */
#include "activity/hub/UIPerSilder.h"

#include <string>

#include "activity/hub/DailyBoxes.h"
#include "activity/hub/DailyManager.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIPerSilder> UIPerSilder::s_class = Engine::ClassInfo<UIPerSilder>("UIPerSilder")
                                                                .Field("m_slider", &UIPerSilder::m_slider)
                                                                .Field("m_list", &UIPerSilder::m_list)
                                                                .Field("m_number", &UIPerSilder::m_number);

void UIPerSilder::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Ref_DailyList, this, &UIPerSilder::Ref);
}

void UIPerSilder::OnDestroy() {
    // Skips the removal when the event manager is already gone.
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Ref_DailyList, this, &UIPerSilder::Ref);
}

void UIPerSilder::Ref() {
    // Without a DailyManager both values are 0, and Share then divides by 200, giving an empty bar
    // and the text 0; 60 of 120 would fill half.
    const bool known = DailyManager::HasInstance();
    const std::int32_t liveness = known ? DailyManager::instance().m_livenessNow : 0;
    const std::int32_t maxLiveness = known ? DailyManager::instance().m_maxLiveness : 0;
    Engine::UI::Slider* slider = m_slider.Get();
    if (UIDailyBoxList* list = m_list.Get()) {
        const Engine::UI::Widget* bar = slider ? slider->foregroundWidget() : nullptr;
        list->Ref(bar ? bar->width() : 0);
    }
    if (slider)
        slider->set_value(Share(liveness, maxLiveness));
    if (Engine::UI::Label* number = m_number.Get())
        number->set_text(std::to_string(liveness));
}
