/*
 * Builds one category's list of title entries and reports which title is chosen. SetData keeps the
 * ids and adds one blank item for each, Show opens the entries and has SetInfos put a copy of the
 * entry template into each, and presses and clicks then move the highlight and raise the selection
 * event. An entry's index is also its index in m_data, and the methods rely on the two staying in
 * step.
 */
#include "growth/titles/TitleItemPopList.h"

#include "config/TitleDefManager.h"
#include "core/GameGlobalData.h"
#include "growth/titles/TitleItemInfos.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<TitleItemPopList> TitleItemPopList::s_class =
    Engine::ClassInfo<TitleItemPopList>("TitleItemPopList")
        .Base<Engine::UI::MenuPopupList>()
        .Field("itemObj", &TitleItemPopList::itemObj);

namespace {
constexpr float kRaise = 23;

// Looks at the first child only, so the copy made by SetInfos has to be child 0 of its entry. An
// entry that has no child yet gives null, which the callers skip.
TitleItemInfos* InfosOf(Engine::SceneObject* entry) {
    if (!entry || entry->transform()->childCount() == 0)
        return nullptr;
    return entry->transform()->GetChild(0)->sceneObject()->GetComponent<TitleItemInfos>();
}
}  // namespace

void TitleItemPopList::OnStart() {
    iEquippedId = GameGlobalData::instance().playerData().m_info.m_titleID;
}

void TitleItemPopList::SetData(const std::string& header, const std::vector<std::int32_t>& ids) {
    if (Engine::UI::Label* l = name.Get())
        l->set_text(header);
    // An id the Title table lacks gets no entry; keeping it would shift every later entry's index
    // onto its neighbour's title.
    m_data.clear();
    for (std::int32_t id : ids)
        if (TitleDefManagerInstance::instance().GetDataByID(id))
            m_data.push_back(id);
    ClearItems();
    // One item is added per kept id: ids 5, 9, 7 with no row for 9 leave m_data as 5, 7 and two
    // items, so index 1 means title 7.
    for (std::size_t i = 0; i < m_data.size(); ++i)
        AddItem({});
}

void TitleItemPopList::Show() {
    // The list stays open when an entry is used.
    if (OpenEntries(kRaise, true, [this](Engine::SceneObject* entry, int index) {
            // The entry's own label is blanked because the template copy shows the title instead.
            if (auto* label = entry->GetComponent<Engine::UI::Label>())
                label->set_text({});
            SetInfos(entry, index);
        }))
        IsCloseUse = false;
    // Announces the first title as selected, matching the highlight SetInfos gives index 0. The
    // empty test is needed because front() on an empty vector is undefined.
    if (!m_data.empty())
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::SeleceTitleItem, m_data.front());
}

void TitleItemPopList::SetInfos(Engine::SceneObject* parent, int index) {
    Engine::SceneObject* templ = itemObj.Get();
    if (!parent || !templ || index < 0 || static_cast<std::size_t>(index) >= m_data.size())
        return;
    const TitleDef* row =
        TitleDefManagerInstance::instance().GetDataByID(m_data[static_cast<std::size_t>(index)]);
    Engine::SceneObject* entry = Engine::SceneObject::Instantiate(*templ, parent->transform());
    entry->set_name(templ->name());
    entry->transform()->set_localScale(Engine::Vector3::One());
    Engine::Vector3 at;
    // The copy is centred on the entry's collider in x and y, with z kept at 0.
    if (auto* box = parent->GetComponent<Engine::BoxCollider>())
        at = {box->center().x, box->center().y, 0};
    entry->transform()->set_localPosition(at);
    if (auto* infos = entry->GetComponent<TitleItemInfos>()) {
        infos->SetTitleInfos(row);
        infos->OnClicked(index == 0);
    }
    // Remembering the first entry lets the first press on another one clear the initial highlight.
    if (index == 0)
        lastPrs = parent;
    entry->set_active(true);
}

void TitleItemPopList::OnItemPress(Engine::SceneObject* go, bool pressed) {
    if (!pressed)
        return;
    // The old highlight is cleared before the new one is set, so pressing the same entry again
    // goes off, then on, and ends highlighted.
    if (TitleItemInfos* previous = InfosOf(lastPrs.Get()))
        previous->OnClicked(false);
    if (TitleItemInfos* infos = InfosOf(go))
        infos->OnClicked(true);
    lastPrs = go;
}

void TitleItemPopList::OnItemClick(Engine::SceneObject* go) {
    std::size_t index = 0;
    if (EntryIndex(go, m_data.size(), index))
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::SeleceTitleItem, m_data[index]);
}

void TitleItemPopList::RefreshState(std::int32_t id) {
    // Stored even when there is no list object. Entries built later take their worn mark from the
    // player data in SetTitleInfos, not from this field.
    iEquippedId = id;
    Engine::SceneObject* list = listObject();
    if (!list)
        return;
    Engine::Transform* t = list->transform();
    for (int i = 0; i < t->childCount() && static_cast<std::size_t>(i) < m_data.size(); ++i)
        if (TitleItemInfos* infos = InfosOf(t->GetChild(i)->sceneObject()))
            infos->RefreshEquipState(
                TitleDefManagerInstance::instance().GetDataByID(m_data[static_cast<std::size_t>(i)]), id);
}
