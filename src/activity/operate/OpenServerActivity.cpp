/*
 * Fills the left list over several frames, so that a long list does not build all its buttons at
 * once. Buttons stay in the pool between runs; a run hides the surplus, reuses what exists and
 * clones only what is short.
 */
#include "activity/operate/OpenServerActivity.h"

#include "activity/operate/OpenServerLeftBtn.h"
#include "helpers/UICommonMethod.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

Engine::Routine OpenServerActivity::LeftListRoutine(
    std::vector<Engine::Ref<Engine::SceneObject>>& pool, Engine::Ref<Engine::SceneObject>& selectBtn,
    Engine::Ref<Engine::SceneObject> templ, std::function<OpenServerLeftBtnBase*(std::size_t)> entryAt,
    std::function<void(Engine::SceneObject*, std::size_t)> bindClick, Engine::Ref<Engine::UI::Grid> grid,
    Engine::Ref<Engine::UI::ScrollView> view) {
    // Index 0 is skipped because it holds the template, which serves as the first entry's button.
    for (std::size_t i = 1; i < pool.size(); ++i)
        UICommonMethod::SetActive(pool[i].Get(), false);
    selectBtn = templ;
    co_await Engine::NextFrame{};
    // The entry is fetched anew after each frame, so a list that shrank meanwhile ends the loop
    // early.
    for (std::size_t i = 0; OpenServerLeftBtnBase* entry = entryAt(i); ++i) {
        if (i >= pool.size())
            pool.push_back(UICommonMethod::CreateNewObj(templ.Get()));
        Engine::SceneObject* btn = pool[i].Get();
        if (!btn)
            continue;
        // Clones and formerly selected buttons may carry the mark; button 0 keeps its own as the
        // selected one.
        if (i > 0)
            UICommonMethod::Hide(UICommonMethod::FindGameObject(btn, "CheckMark"));
        btn->set_active(true);
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(btn, "Label"),
                                 entry->m_name);
        bindClick(btn, i);
        entry->SetRedDot(UICommonMethod::FindGameObject(btn, "!"));
        co_await Engine::NextFrame{};
    }
    if (Engine::UI::Grid* g = grid.Get())
        g->Reposition();
    if (Engine::UI::ScrollView* v = view.Get())
        v->ResetPosition();
    UIEM::instance().OnEvent(UIEventEnum::OpenServerAllActivityReminder);
}
