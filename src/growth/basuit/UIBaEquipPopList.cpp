/*
 * Runs one category menu and publishes the player's choice through BaEquipMgr, where
 * m_compouseCurrentType and m_compouseCurrentDetailType hold it, followed by a
 * BaEquipPopListItemClick event that tells listeners to read it. SetPop must supply the type and
 * sub-types before the menu is used. Show opens the entries and gives them red dots, which
 * FreshRed then switches from the manager's m_typeListRed, both here and on the refresh event.
 */
#include "growth/basuit/UIBaEquipPopList.h"

#include <algorithm>
#include <string>

#include "growth/basuit/BaEquipMgr.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIBaEquipPopList> UIBaEquipPopList::s_class =
    Engine::ClassInfo<UIBaEquipPopList>("UIBaEquipPopList")
        .Base<Engine::UI::MenuPopupList>()
        .Field("_redPos", &UIBaEquipPopList::_redPos)
        .Field("m_redlbl", &UIBaEquipPopList::m_redlbl)
        .Field("m_redbtn", &UIBaEquipPopList::m_redbtn)
        .Field("downListOffset", &UIBaEquipPopList::downListOffset);

namespace {
constexpr float kRaise = 5;
}  // namespace

void UIBaEquipPopList::OnCreate() {
    PopupList::OnCreate();
    _canEvent = false;
    // The callback captures a bare this, so OnDestroy has to remove it before the object goes
    // away.
    UIEM::instance().AddEvent<>(UIEventEnum::BaEquipCompouseRedFresh, this, nullptr, [this] { FreshRed(); });
}

void UIBaEquipPopList::OnDestroy() {
    UIEM::instance().RemoveEvent<>(UIEventEnum::BaEquipCompouseRedFresh, this, nullptr);
}

void UIBaEquipPopList::SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype) {
    Type = type;
    // Clicks are mapped to sub-types by entry position, so this copy must stay the same list, in
    // the same order, as the one given to SetMenu.
    detailType = detailtype;
    SetMenu(type, detailType,
            [](std::int32_t t) { return GameHelpers::instance().GetBeEquipCompouseTypeString(t); });
}

void UIBaEquipPopList::SetTween(bool selected) {
    const GameHelpers& helpers = GameHelpers::instance();
    MarkHeader(selected, BackChoose, BackNoChoose, helpers.LeftBrightColor, helpers.LeftDarkColor);
}

// Closing the open drop-down keeps the tab chosen and shows the whole category.
void UIBaEquipPopList::OnMenuClosed() {
    m_redColoneList.clear();
    SetTween(true);
    BaEquipMgr& mgr = BaEquipMgr::instance();
    mgr.m_compouseCurrentType = Type;
    mgr.m_compouseCurrentDetailType = 0;
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListItemClick);
}

void UIBaEquipPopList::Show() {
    _canEvent = true;
    // Sent before the choice is written: a menu that closes in response runs OnMenuClosed, which
    // stores its own Type in the manager and would otherwise overwrite this one.
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListCloseAll);
    BaEquipMgr& mgr = BaEquipMgr::instance();
    mgr.m_compouseCurrentType = Type;
    m_redColoneList.clear();
    if (OpenEntries(kRaise, true, [this](Engine::SceneObject* entry, int) { AddRedDot(entry); })) {
        IsCloseUse = false;
        mgr.m_compouseCurrentDetailType = 0;
    } else {
        mgr.m_compouseCurrentDetailType = detailType.empty() ? 0 : detailType.front();
    }
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListItemClick);
    set_highlight(false);
    ShiftList(downListOffset);
    FreshRed();
}

void UIBaEquipPopList::AddRedDot(Engine::SceneObject* entry) {
    Engine::SceneObject* dot = nullptr;
    if (Engine::SceneObject* templ = m_redlbl.Get()) {
        dot = Engine::SceneObject::Instantiate(*templ, entry->transform());
        dot->transform()->set_localScale(Engine::Vector3::One());
        dot->transform()->set_localPosition(_redPos);
        if (auto* sprite = dot->GetComponent<Engine::UI::Sprite>()) {
            const auto* label = entry->GetComponent<Engine::UI::Label>();
            // Two above the entry's label, so a label at depth 10 gets its dot at 12; without a
            // label the dot sits at 2.
            sprite->set_depth((label ? label->depth() : 0) + 2);
            sprite->set_alpha(1);
        }
    }
    // A null is stored too when there is no template, because FreshRed finds dots by position and
    // a gap would shift the later ones.
    m_redColoneList.emplace_back(dot);
}

void UIBaEquipPopList::OnItemPress(Engine::SceneObject* entry, bool pressed) {
    set_highlight(true);
    if (pressed && entry) {
        HighlightItem(entry);
        m_value = items().empty() ? std::string() : entry->name();
    }
}

void UIBaEquipPopList::OnItemClick(Engine::SceneObject* entry) {
    std::size_t index = 0;
    // The size passed in bounds the index, which keeps the detailType access below in range; an
    // entry that cannot be matched changes nothing.
    if (!EntryIndex(entry, detailType.size(), index))
        return;
    BaEquipMgr& mgr = BaEquipMgr::instance();
    mgr.m_compouseCurrentType = Type;
    mgr.m_compouseCurrentDetailType = detailType[index];
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListItemClick);
}

void UIBaEquipPopList::FreshRed() {
    const auto& red = BaEquipMgr::instance().m_typeListRed;
    const auto found = red.find(Type);
    // The tab's dot needs only an entry for Type in the map, while an entry's dot needs its
    // 1-based position in the list: a list of 2 and 4 lights the second and fourth entries. Until
    // Show sets _canEvent, all dots are switched off.
    if (_canEvent && found != red.end()) {
        if (Engine::SceneObject* b = m_redbtn.Get())
            b->set_active(true);
        for (std::int32_t sign = 1; sign <= 4; ++sign) {
            const std::size_t at = static_cast<std::size_t>(sign - 1);
            Engine::SceneObject* dot = at < m_redColoneList.size() ? m_redColoneList[at].Get() : nullptr;
            if (dot)
                dot->set_active(std::find(found->second.begin(), found->second.end(), sign) !=
                                found->second.end());
        }
        return;
    }
    if (Engine::SceneObject* b = m_redbtn.Get())
        b->set_active(false);
    for (const auto& dot : m_redColoneList)
        if (Engine::SceneObject* d = dot.Get())
            d->set_active(false);
}
