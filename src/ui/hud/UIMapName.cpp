/*
 * Shows the map's name on a banner that fades in and out by itself. The ShowMapName event runs
 * Ref, which sets the text and restarts the counter; OnUpdate then derives the label's alpha from
 * the time passed until Finish hides the banner. m_work is true only while a banner is running.
 */
#include "ui/hud/UIMapName.h"

#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<UIMapName> UIMapName::s_class = Engine::ClassInfo<UIMapName>("UIMapName")
                                                            .Field("m_obj", &UIMapName::m_obj)
                                                            .Field("m_name", &UIMapName::m_name);

void UIMapName::OnStart() {
    m_counter = TimeCounter();
    UIEM::instance().AddEvent(UIEventEnum::ShowMapName, this, &UIMapName::Ref);
}

void UIMapName::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::ShowMapName, this, &UIMapName::Ref);
}

void UIMapName::Ref() {
    const MapconfigDef* row =
        MapconfigDefManagerInstance::instance().GetDataByID(GameGlobalData::instance().mapData().m_mapID);
    // A map id without a table row leaves the banner as it is.
    if (!row)
        return;
    if (Engine::SceneObject* banner = m_obj.Get())
        banner->set_active(true);
    if (Engine::UI::Label* name = m_name.Get()) {
        // Starts transparent, so the new name does not flash at full strength before the first
        // OnUpdate.
        name->set_alpha(0);
        name->set_text(GameHelpers::GetLanguageString(row->m_mapName));
    }
    // A call during a running banner starts the fade again from zero.
    m_counter.ResetCounter();
    m_work = true;
}

void UIMapName::Finish() {
    if (Engine::SceneObject* banner = m_obj.Get())
        banner->set_active(false);
    m_work = false;
}

void UIMapName::OnUpdate() {
    if (!m_work)
        return;
    const float t = m_counter.GetPassTime();
    // Alpha by time: 0.5 s gives 0.5, 2 s keeps the default 1, 3.25 s gives 0.75, and past 4 s the
    // banner ends.
    float alpha = 1;
    if (t <= 1)
        alpha = t;
    else if (t > 3 && t <= 4)
        alpha = 4 - t;
    else if (t > 4) {
        Finish();
        return;
    }
    if (Engine::UI::Label* name = m_name.Get())
        name->set_alpha(alpha);
}
