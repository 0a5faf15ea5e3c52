/*
 * Builds and runs the rune page: it totals the attributes of the player's runes, fills the
 * set-bonus box and opens the upgrade and showcase panels over the main view. Control arrives
 * through the UI event hub: OnCreate subscribes the page, and a RefreshRuneTarget, OnStoneSelect
 * or OpenShowcase event then leads to Refresh, ShowUpgrade or ShowInfo. The selected slot and
 * stone live in RuneStoneManager, not in the page, so they must be written there before a panel is
 * shown. The stand-alone window loads its layout asynchronously, attaches the page to it and only
 * then raises the first refresh.
 */
#include "growth/runes/UIRuneControl.h"

#include <string>

#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "core/DebugHelper.h"
#include "growth/runes/RuneList.h"
#include "growth/runes/RuneTexts.h"
#include "helpers/Caption.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UITips.h"
#include "world/player/PlayerData.h"

using CommonEnum::rune_slot_type;
using CommonEnum::rune_type;

// m_Close and m_TipsBtn are not registered here, because OnCreate finds both by their path in the
// layout.
const Engine::ClassInfo<UIRuneControl> UIRuneControl::s_class =
    Engine::ClassInfo<UIRuneControl>("UIRuneControl")
        .Field("m_rolesRune", &UIRuneControl::m_rolesRune)
        .Field("m_overviewAttr", &UIRuneControl::m_overviewAttr)
        .Field("m_title1", &UIRuneControl::m_title1)
        .Field("m_title2", &UIRuneControl::m_title2)
        .Field("m_bonusAttr", &UIRuneControl::m_bonusAttr)
        .Field("m_main", &UIRuneControl::m_main)
        .Field("m_leveling", &UIRuneControl::m_leveling)
        .Field("m_showing", &UIRuneControl::m_showing)
        .Field("m_fightNum", &UIRuneControl::m_fightNum);
const Engine::ClassInfo<UIRuneStone> UIRuneStone::s_class = Engine::ClassInfo<UIRuneStone>("UIRuneStone");

namespace {

// Not reached yet: a grey light enough to read on the dark face.
const Engine::Color kGrey{0.67f, 0.67f, 0.67f, 1};

// The number of an attribute line is a separate label on its child named "Value". A null line, or
// a line without that child, gives null, so callers test the result before writing.
Engine::UI::Label* ValueOf(Engine::UI::Label* line) {
    if (!line)
        return nullptr;
    Engine::Transform* v = line->transform()->Find("Value");
    return v ? v->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}
void Show(const Engine::Ref<Engine::SceneObject>& obj, bool on) {
    if (Engine::SceneObject* o = obj.Get())
        o->set_active(on);
}
// An index past the end gives null instead of reading outside the list, so a layout with fewer
// lines than the code writes just shows fewer.
Engine::UI::Label* Line(const std::vector<Engine::Ref<Engine::UI::Label>>& lines, std::size_t i) {
    return i < lines.size() ? lines[i].Get() : nullptr;
}

}  // namespace

// Can be called again on the same host: a page already under it is returned and no second one is
// made. The result is null when the host, the prefab or its instance is missing.
UIRuneControl* UIRuneControl::Attach(Engine::SceneObject* host) {
    if (!host)
        return nullptr;
    if (UIRuneControl* page = host->GetComponentInChildren<UIRuneControl>(true))
        return page;
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/UIRuneControl");
    if (!prefab) {
        DebugHelper::LogError(DebugTypeEnum::UI, "rune page has no layout", false);
        return nullptr;
    }
    // The host is taken out of its panel while the new children are added and joined again
    // afterwards. JoinPanel comes before the null check on purpose, so the pair stays balanced
    // even when nothing was instantiated.
    UIManager::LeavePanel(host->transform());
    Engine::SceneObject* obj = prefab->Instantiate(host->transform());
    UIManager::JoinPanel(host->transform());
    if (!obj)
        return nullptr;
    obj->set_active(true);
    return obj->GetComponent<UIRuneControl>();
}

void UIRuneControl::OnCreate() {
    Engine::Transform* t = transform();
    if (Engine::Transform* c = t->Find("Main/Background/Close"))
        m_Close = Engine::Ref<Engine::SceneObject>(c->sceneObject());
    if (Engine::Transform* tips = t->Find("Main/Background/TipsBtn"))
        m_TipsBtn = Engine::Ref<Engine::SceneObject>(tips->sceneObject());
    // Neither click handler captures the page; they go through UIManager, so they hold no pointer
    // to it.
    if (Engine::SceneObject* c = m_Close.Get())
        Engine::UI::EventListener::Get(c)->onClick = [](Engine::SceneObject*) {
            UIManager::instance().CloseUI<UIRuneStone>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        };
    if (Engine::SceneObject* tips = m_TipsBtn.Get())
        Engine::UI::EventListener::Get(tips)->onClick = [](Engine::SceneObject*) {
            UIManager::instance().OpenUI<UITips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        };
    // These handlers capture the bare page pointer and are registered under it as owner. Each one
    // needs its matching RemoveEvent in OnDestroy, with the same argument types, or the hub would
    // call into a destroyed page.
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<int, rune_slot_type>(UIEventEnum::RefreshRuneTarget, this, nullptr,
                                      [this](int index, rune_slot_type row) { Refresh(index, row); });
    hub.AddEvent<int>(UIEventEnum::OnStoneSelect, this, nullptr, [this](int id) { ShowUpgrade(id); });
    hub.AddEvent<int>(UIEventEnum::OpenShowcase, this, nullptr, [this](int id) { ShowInfo(id); });
}

// Runs each time the page is switched on, so a panel left open earlier does not reappear over the
// main view.
void UIRuneControl::OnEnable() {
    UIEM::instance().OnEvent(UIEventEnum::UpdateSlotRedDot);
    Show(m_leveling, false);
    Show(m_showing, false);
}

void UIRuneControl::OnStart() {
    Show(m_main, true);
    Show(m_leveling, false);
    Show(m_showing, false);
    InitBonus();
    // The first fill goes through the hub and not by a direct call, so other listeners to
    // RefreshRuneTarget get the same starting slot. It comes back to this page as Refresh(1,
    // slot_Weapon).
    UIEM::instance().OnEvent(UIEventEnum::RefreshRuneTarget, 1, rune_slot_type::slot_Weapon);
}

void UIRuneControl::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<int, rune_slot_type>(UIEventEnum::RefreshRuneTarget, this, nullptr);
    hub.RemoveEvent<int>(UIEventEnum::OnStoneSelect, this, nullptr);
    hub.RemoveEvent<int>(UIEventEnum::OpenShowcase, this, nullptr);
}

// Only index 1 changes the selected slot and refills the rune list. With any other index the row
// is ignored and just the totals are computed again.
void UIRuneControl::Refresh(int index, rune_slot_type row) {
    if (index == 1) {
        RuneStoneManager::instance().SelectedSlot = row;
        if (RuneList* list = m_rolesRune.Get()) {
            list->sceneObject()->set_active(true);
            list->Ref(static_cast<std::int32_t>(row));
        }
    }
    setAttributes();
}

void UIRuneControl::ShowUpgrade(int id) {
    // The stone is stored before the panel is switched on, so code that runs on activation already
    // finds the new selection.
    RuneStoneManager::instance().SelectedStone = id;
    Show(m_leveling, true);
}

void UIRuneControl::ShowInfo(int id) {
    RuneStoneManager::instance().SelectedStone = id;
    Show(m_showing, true);
}

// Starts from zero each time and walks every slot and rune, so repeated calls do not pile up. A
// rune id without a table row adds nothing.
void UIRuneControl::setAttributes() {
    fightNum = hp = def = mag_def = atk_min = atk_max = exp = 0;
    for (const auto& [slot, runes] : RuneStoneManager::instance().MyRunes())
        for (const auto& [type, id] : runes) {
            const Soul_infoDef* row = Soul_infoDefManagerInstance::instance().GetDataByID(id);
            if (!row)
                continue;
            hp += row->m_hp;
            def += row->m_def;
            mag_def += row->m_magic_def;
            // The three kinds of attack are added into one range. The first term is widened to 64
            // bits so that the whole sum is computed in 64 bits: minimums of 10, 20 and 5 add 35
            // to atk_min.
            atk_min += std::int64_t{row->m_atk_min} + row->m_magic_min + row->m_dow_min;
            atk_max += std::int64_t{row->m_atk_max} + row->m_magic_max + row->m_dow_max;
            exp += row->m_exp;
            fightNum += row->m_fight;
        }
    if (Engine::UI::Label* power = m_fightNum.Get())
        power->set_text(std::to_string(fightNum));
    // An empty label keeps the caption the line already has, while the value is still written.
    const auto write = [this](std::size_t i, const std::string& label, const std::string& value) {
        Engine::UI::Label* line = Line(m_overviewAttr, i);
        if (!line)
            return;
        if (!label.empty())
            line->set_text(label);
        if (Engine::UI::Label* v = ValueOf(line))
            v->set_text(value);
    };
    write(0, Caption::Of(302000014), std::to_string(hp));
    write(1, Caption::Of(302000015), std::to_string(def));
    write(2, Caption::Of(302000016), std::to_string(mag_def));
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    // A career outside 1 to 3 gives 0, which becomes an empty label below, so the attack line
    // keeps its caption.
    const int attackText = career == 1 ? 302000017 : career == 2 ? 302000018 : career == 3 ? 302000019 : 0;
    write(3, attackText ? Caption::Of(attackText) : std::string(),
          std::to_string(atk_min) + "-" + std::to_string(atk_max));
    write(4, Caption::Of(302000020), RuneTexts::ExpPercent(exp));
}

void UIRuneControl::InitBonus() {
    Engine::UI::Label* first = Line(m_bonusAttr, 0);
    Engine::UI::Label* second = Line(m_bonusAttr, 1);
    if (first)
        first->set_text(Caption::Of(302000014));
    const Soul_unlockDef* unlock = Soul_unlockDefManagerInstance::instance().GetDataByID(
        static_cast<std::int32_t>(RuneStoneManager::instance().SelectedSlot));
    // Without an unlock row for the selected slot the box keeps its layout texts, apart from the
    // first caption set above.
    if (!unlock)
        return;
    const std::vector<std::int32_t> conditions = TableHelper::NormalDecodeToInt(unlock->m_bonus_conditions);
    if (conditions.size() >= 2) {
        // This is integer division, so a remainder is dropped: a condition of 12 is shown as 2.
        if (Engine::UI::Label* t = m_title1.Get())
            t->set_text(Format(GameHelpers::Language(1010802), conditions[0] / 5));
        if (Engine::UI::Label* t = m_title2.Get())
            t->set_text(Format(GameHelpers::Language(1010802), conditions[1] / 5));
    }
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    std::string_view reward;
    int label = 0;
    // The career picks both the reward column and the attack caption. Any other career leaves the
    // method here, which is why the last branch of the lo and hi choices below can stand for
    // career 3.
    if (career == 1)
        reward = unlock->m_zhanshi_bonus_reward, label = 302000017;
    else if (career == 2)
        reward = unlock->m_fashi_bonus_reward, label = 302000018;
    else if (career == 3)
        reward = unlock->m_daoshi_bonus_reward, label = 302000019;
    else
        return;
    const std::vector<std::int32_t> rewards = TableHelper::NormalDecodeToInt(reward);
    if (rewards.size() < 2)
        return;
    // The first reward id names the row that gives health, the second the row that gives attack,
    // so their order in the cell matters.
    const Soul_bonusDef* hpBonus = Soul_bonusDefManagerInstance::instance().GetDataByID(rewards[0]);
    const Soul_bonusDef* attack = Soul_bonusDefManagerInstance::instance().GetDataByID(rewards[1]);
    if (first) {
        Engine::UI::Label* v = ValueOf(first);
        if (v && hpBonus)
            v->set_text(std::to_string(hpBonus->m_hp));
        // The captions and values start grey; setBonus hands the same labels to ColourBonus for
        // the selected slot.
        first->set_color(kGrey);
        if (v)
            v->set_color(kGrey);
    }
    if (second) {
        second->set_text(Caption::Of(label));
        Engine::UI::Label* v = ValueOf(second);
        if (v && attack) {
            const std::int32_t lo = career == 1   ? attack->m_atk_min
                                    : career == 2 ? attack->m_magic_min
                                                  : attack->m_dow_min;
            const std::int32_t hi = career == 1   ? attack->m_atk_max
                                    : career == 2 ? attack->m_magic_max
                                                  : attack->m_dow_max;
            v->set_text(std::to_string(lo) + "-" + std::to_string(hi));
        }
        second->set_color(kGrey);
        if (v)
            v->set_color(kGrey);
    }
}

void UIRuneControl::setBonus() {
    SlotsTypeNode::ColourBonus(m_bonusAttr, RuneStoneManager::instance().SelectedSlot);
}

void UIRuneStone::OnStart() {
    // The load may finish after the window is gone, so the callback holds a Ref and tests it
    // instead of capturing the bare pointer.
    Engine::Ref<UIRuneStone> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* layout) {
        if (UIRuneStone* window = self.Get())
            window->MeshInitOver(ok, layout);
    });
}

void UIRuneStone::MeshInitOver(bool ok, Engine::SceneObject* layout) {
    if (!ok || !layout)
        return;
    // The path contains the layout's name, so it has to follow any change to Name.
    if (Engine::Transform* host = transform()->Find("UIRuneStone(Clone)/RuneControl"))
        UIRuneControl::Attach(host->sceneObject());
    // Sent after Attach because the page is the listener; a refresh raised by Show before the
    // layout was there could not reach it.
    UIEM::instance().OnEvent(UIEventEnum::RefreshRuneTarget, startIndex,
                             static_cast<rune_slot_type>(startRow));
}

void UIRuneStone::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::RefreshRuneTarget, startIndex,
                             static_cast<rune_slot_type>(startRow));
}

void UIRuneStone::Hide() {
    UIPanelBase::Hide();
}
