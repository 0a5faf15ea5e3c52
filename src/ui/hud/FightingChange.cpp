/*
 * Counts a combat-power number from an old value to a new one and hides the display afterwards.
 * ShowFight prepares the whole run as strings in mStr, begin takes one off the front per tick, and
 * once the list is empty action switches the object off. The window class keeps the last pair of
 * values and passes them to the view when its layout is there. A handler on
 * PlayerHooks::FightingRose starts the chain.
 */
#include "ui/hud/FightingChange.h"

#include <cstdlib>

#include "helpers/Format.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerHooks.h"

// begin and action are registered under the same strings that InvokeRepeating and CancelInvoke
// use, so a rename has to change both.
const Engine::ClassInfo<FightingChange> FightingChange::s_class =
    Engine::ClassInfo<FightingChange>("FightingChange")
        .Field("mFight", &FightingChange::mFight)
        .Field("mAdd", &FightingChange::mAdd)
        .Field("mFightTitle", &FightingChange::mFightTitle)
        .Field("mSpeed", &FightingChange::mSpeed)
        .Method("begin", &FightingChange::begin)
        .Method("action", &FightingChange::action);

const Engine::ClassInfo<UIFightingChange> UIFightingChange::s_class =
    Engine::ClassInfo<UIFightingChange>("UIFightingChange");

void FightingChange::OnStart() {
    transform()->set_localPosition(Engine::Vector3(650, 243, -2000));
}

void FightingChange::ShowFight(int _fight, int _old) {
    // action switches this object off after a run, so a later count has to switch it on again
    // first.
    if (!sceneObject()->active())
        sceneObject()->set_active(true);
    if (Engine::UI::Label* label = mFight.Get())
        label->set_text("");
    if (Engine::UI::Label* label = mAdd.Get())
        label->set_text("");
    // A count still running is dropped with its remaining steps, otherwise its ticks would mix
    // with the new ones.
    CancelInvoke("begin");
    CancelInvoke("action");
    mStr.clear();

    const bool rise = _fight > _old;
    // Widening to 64 bits first keeps the difference of two far-apart ints from overflowing.
    const std::int64_t diff = std::llabs(static_cast<std::int64_t>(_fight) - _old);
    const int steps = static_cast<int>(mSpeed * 10);
    for (int k = 1; k <= steps; ++k) {
        // From 100 to 250 in 15 steps, diff is 150 and the entries are 110, 120 and so on. The
        // last one is taken from _fight itself, so float rounding can't leave the count beside the
        // real value.
        if (k < steps) {
            const float part = static_cast<float>(k) * static_cast<float>(diff) / static_cast<float>(steps);
            const float value = rise ? static_cast<float>(_old) + part : static_cast<float>(_old) - part;
            mStr.push_back(std::to_string(static_cast<std::int64_t>(value)));
        } else {
            mStr.push_back(std::to_string(_fight));
        }
    }
    InvokeRepeating("begin", 0.1f, 0.1f);

    std::string add;
    if (rise) {
        add = Format("{0}{1}", "+", std::to_string(diff));
    } else {
        // The falling font draws each digit after its own minus sign.
        std::string digits;
        for (char c : std::to_string(diff)) {
            digits += '-';
            digits += c;
        }
        add = Format("{0}{1}", "-", digits);
    }
    if (Engine::UI::Label* label = mAdd.Get())
        label->set_text(add);
}

void FightingChange::begin() {
    if (!mStr.empty()) {
        if (Engine::UI::Sprite* title = mFightTitle.Get())
            title->sceneObject()->set_active(true);
        if (Engine::UI::Label* label = mFight.Get())
            label->set_text(mStr.front());
        mStr.erase(mStr.begin());
        return;
    }
    // The tick after the last string lands here. action first fires a second later and does its
    // work only with b set.
    b = true;
    CancelInvoke("begin");
    InvokeRepeating("action", 1.0f, 0.2f);
}

void FightingChange::action() {
    if (!b)
        return;
    CancelInvoke("action");
    if (sceneObject()->active())
        sceneObject()->set_active(false);
    b = false;
}

void UIFightingChange::OnStart() {
    LoadLayout("FightingChange", "FightingChange", [this](bool ok, Engine::SceneObject*) {
        if (!ok)
            return;
        Engine::Transform* copy = transform()->Find(Format("{0}(Clone)", "FightingChange"));
        if (!copy)
            copy = transform()->Find("FightingChange");
        if (!copy)
            return;
        mFighting = copy->sceneObject()->GetComponentInChildren<FightingChange>(true);
        if (FightingChange* view = mFighting.Get())
            view->ShowFight(mCurrent, mOld);
    });
}

void UIFightingChange::ShowFighting(int MoFight, int OldFight) {
    // Stored before the view is checked, so the layout callback finds them if it arrives later.
    mCurrent = MoFight;
    mOld = OldFight;
    if (FightingChange* view = mFighting.Get())
        view->ShowFight(mCurrent, mOld);
}

ORRIN_REGISTER {
    // A rise of the player's combat power counts up in this window, opened first when it is not.
    PlayerHooks::FightingRose().Set([](std::int32_t fight, std::int32_t old) {
        UIManager& windows = UIManager::instance();
        UIFightingChange* window = windows.GetUI<UIFightingChange>();
        if (!window || !window->sceneObject()->active())
            window = windows.OpenUI<UIFightingChange>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (window)
            window->ShowFighting(fight, old);
    });
}
