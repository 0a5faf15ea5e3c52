/*
 * Connects a left entry to the red-dot reminders that light its dot. SetRedDot stores the dot and
 * registers a reminder by the entry's type, then calls the panel's own RegisterByName, which
 * compares the caption with localised texts. An entry that matches both ways gets two reminders on
 * one dot.
 */
#include "activity/operate/OpenServerLeftBtn.h"

#include <memory>

#include "activity/operate/OpenServerActivityPanel.h"
#include "activity/operate/OpenServerBiPinPanel.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "ui/reddot/ZRedDotMgr.h"

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

namespace {

// The key's reminder, as its activity or boss registered it.
void Register(OpenServerLeftBtnBase& entry, ZRedDotEnum key) {
    // The node lives no longer than the dot it lights.
    Engine::Ref<Engine::SceneObject> dot = entry.m_redDot;
    // The callback holds the dot through a Ref and tests it on each call, so a null dot is
    // skipped.
    ZRedDotMgr::instance().InitRedDot(ZRedDotMgr::MakeReminder(key,
                                                               [dot](bool show) {
                                                                   if (Engine::SceneObject* o = dot.Get())
                                                                       o->set_active(show);
                                                               }),
                                      dot.Get());
}

}  // namespace

void OpenServerLeftBtnBase::SetRedDot(Engine::SceneObject* dot) {
    m_redDot = dot;
    // Types 1 to 5 map to the enum values 7 to 11, so type 3 gives 9; reordering ZRedDotEnum would
    // break this.
    if (m_type >= 1 && m_type <= 5)
        Register(*this, static_cast<ZRedDotEnum>(m_type + 6));
    else if (m_type == 10)
        Register(*this, ZRedDotEnum::PeopleBossPkReminder);
    RegisterByName();
}

void OpenServerLeftBtnBase::ShowHideDot(bool show) {
    if (Engine::SceneObject* dot = m_redDot.Get())
        dot->set_active(show);
}

void OpenServerActivityPanel::OpenServerLeftBtn::RegisterByName() {
    if (m_name == GameHelpers::Language(1011417))
        Register(*this, ZRedDotEnum::LianXiao);
    else if (m_name == GameHelpers::Language(1011418))
        Register(*this, ZRedDotEnum::LianChong);
    else if (m_name == GameHelpers::Language(1013262))
        Register(*this, ZRedDotEnum::SpecialBundle);
    else if (m_name == GameHelpers::Language(1011416))
        Register(*this, ZRedDotEnum::DiscountShop);
}

// These ids must stay the ones BuildEntries uses for the boss captions, or the entry gets no
// reminder.
void OpenServerBiPinPanel::OpenServerLeftBtn::RegisterByName() {
    if (m_name == GameHelpers::Language(1011398))
        Register(*this, ZRedDotEnum::HuntBossRed);
    else if (m_name == GameHelpers::Language(1011426))
        Register(*this, ZRedDotEnum::OpenServerBossRed);
}
