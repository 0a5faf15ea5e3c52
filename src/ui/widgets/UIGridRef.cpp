/*
 * Listens for Ref_Grid from creation to destruction and answers by setting the grid's reposition
 * flag.
 */
#include "ui/widgets/UIGridRef.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Grid.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIGridRef> UIGridRef::s_class =
    Engine::ClassInfo<UIGridRef>("UIGridRef").Field("m_grid", &UIGridRef::m_grid);

void UIGridRef::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Ref_Grid, this, &UIGridRef::Ref);
}

void UIGridRef::OnDestroy() {
    // Takes the same event, object and method as the registration in OnCreate.
    UIEM::instance().RemoveEvent(UIEventEnum::Ref_Grid, this, &UIGridRef::Ref);
}

void UIGridRef::Ref(int index) {
    (void)index;
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
}
