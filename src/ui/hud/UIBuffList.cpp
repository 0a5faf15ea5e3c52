/*
 * Shows the player's buffs as a strip of icons and as details rows, both filled from a sorted copy
 * of MainCharacterBuffs. Refresh_Buff makes UIBuffList rebuild its icons and raise BuffInfosUI, on
 * which UIBuffNodeInfos rebuilds its rows. Buff_OnClick, raised by an icon or by the close button,
 * opens or closes the details object held by the strip. Between rebuilds, icons and rows re-read
 * the time left from the Buff copy they hold. UIBuffInfoPanel fills its rows from OnEnable
 * instead.
 */
#include "ui/hud/UIBuffList.h"

#include <algorithm>
#include <cmath>

#include "config/tables/CharacterCombat.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIBuffNode> UIBuffNode::s_class = Engine::ClassInfo<UIBuffNode>("UIBuffNode")
                                                              .Field("m_icon", &UIBuffNode::m_icon)
                                                              .Field("m_mask", &UIBuffNode::m_mask)
                                                              .Field("m_timeLabel", &UIBuffNode::m_timeLabel);
const Engine::ClassInfo<UIBuffInfo> UIBuffInfo::s_class = Engine::ClassInfo<UIBuffInfo>("UIBuffInfo")
                                                              .Field("m_icon", &UIBuffInfo::m_icon)
                                                              .Field("m_label", &UIBuffInfo::m_label)
                                                              .Field("m_timeLabel", &UIBuffInfo::m_timeLabel);
// No fields are registered here, because OnCreate finds the children by their names in the layout.
const Engine::ClassInfo<UIBuffNodeInfos> UIBuffNodeInfos::s_class =
    Engine::ClassInfo<UIBuffNodeInfos>("UIBuffNodeInfos");
namespace {
// Bind takes the class info as an object of its own, so the description is built up in steps here
// rather than in one chained expression.
Engine::ClassInfo<UIBuffInfoPanel> BuffInfoPanelClass() {
    Engine::ClassInfo<UIBuffInfoPanel> info("UIBuffInfoPanel");
    UINodeList<UIBuffInfo>::Bind(info);
    info.Field("m_bg", &UIBuffInfoPanel::m_bg);
    return info;
}
}  // namespace
const Engine::ClassInfo<UIBuffInfoPanel> UIBuffInfoPanel::s_class = BuffInfoPanelClass();
const Engine::ClassInfo<UIBuffList> UIBuffList::s_class =
    Engine::ClassInfo<UIBuffList>("UIBuffList")
        .Field("m_UIBuffInfos", &UIBuffList::m_UIBuffInfos)
        .Field("objclickclose", &UIBuffList::objclickclose)
        .Method("setActive", &UIBuffList::setActive);

namespace {

// The buff the player character gives itself for a sword skill; it runs out on the client.
constexpr std::int32_t kSelfBuff = 36000;

// The result can be null for an id without a table row, and the callers check for that.
const BuffDef* RowOf(const Buff& buff) {
    return BuffDefManagerInstance::instance().GetDataByID(buff.GetID());
}

// Passes over a null label and leaves an unchanged text alone. The time setters call this far more
// often than their text changes, so most of those calls end at the comparison.
void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label && label->text() != text)
        label->set_text(text);
}

}  // namespace

// The list holds copies, so a caller can go on walking it after m_buffs itself has changed.
std::vector<Buff> PlayerBuffList() {
    std::vector<Buff> buffs;
    for (const auto& entry : MainCharacterBuffs::instance().m_buffs)
        buffs.push_back(entry.second);
    // Equal times fall back to the id: ids 7, 2 and 5 with 30, 90 and 30 seconds left come out as
    // 2, 5, 7.
    std::stable_sort(buffs.begin(), buffs.end(), [](const Buff& a, const Buff& b) {
        const float ta = a.GetTime(), tb = b.GetTime();
        if (ta != tb)
            return ta > tb;
        return a.GetID() < b.GetID();
    });
    return buffs;
}

// --- one icon ---

std::string UIBuffNode::ShortTime(float seconds) {
    // The fraction is dropped first, and each larger unit rounds down as well: 59.9 gives "59s",
    // 119 gives "1m", 7199 gives "1h" and 90000 gives "1d". Anything below one second, negative
    // times included, gives the empty string that SetTime takes as run out.
    const std::int64_t r = static_cast<std::int64_t>(seconds);
    if (r < 1)
        return std::string();
    if (r < 60)
        return std::to_string(r) + "s";
    if (r < 3600)
        return std::to_string(r / 60) + "m";
    if (r < 86400)
        return std::to_string(r / 3600) + "h";
    return std::to_string(r / 86400) + "d";
}

void UIBuffNode::OnCreate() {
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* o) {
        BtnOnClick(o);
    };
}

// m_data has to be set before SetTime, which reads the time from it and returns at once without
// it.
void UIBuffNode::SetBuff(const Buff& buff) {
    m_data = buff;
    if (Engine::UI::Sprite* icon = m_icon.Get())
        if (const BuffDef* row = RowOf(buff))
            icon->set_spriteName(row->m_icon);
    SetTime();
}

void UIBuffNode::SetTime() {
    if (!m_data)
        return;
    const std::string text = ShortTime(m_data->GetTime());
    if (!text.empty()) {
        SetText(m_timeLabel.Get(), text);
        return;
    }
    // Out of time: the label keeps its last text until the server takes the buff away, except
    // for the player's own sword buff, which nobody else removes.
    if (m_data->GetID() == kSelfBuff && MainCharacterBuffs::instance().HaveBuff(kSelfBuff)) {
        // The buff is removed before the event is raised, so that the rebuild started by
        // Refresh_Buff no longer finds it. This icon's m_data still holds the expired copy, and
        // the HaveBuff test keeps later ticks from removing it and raising the event again.
        MainCharacterBuffs::instance().Remove(kSelfBuff);
        UIEM::instance().OnEvent(UIEventEnum::Refresh_Buff);
    }
}

void UIBuffNode::OnUpdate() {
    // Every tenth frame is enough for a text whose smallest step is one second; at 60 frames per
    // second that makes six looks a second.
    if (m_data && Engine::Time::frameCount() % 10 == 0)
        SetTime();
}

void UIBuffNode::BtnOnClick(Engine::SceneObject*) {
    // The icon does not open anything itself. UIBuffList listens for this event and decides
    // whether the details open or close.
    UIEM::instance().OnEvent(UIEventEnum::Buff_OnClick);
}

// --- one details row ---

void UIBuffInfo::FindName() {
    if (Engine::Transform* name = transform()->Find("BuffName"))
        m_BuffName = name->sceneObject()->GetComponent<Engine::UI::Label>();
}

void UIBuffInfo::OnCreate() {
    FindName();
}

void UIBuffInfo::SetNode(const Buff& buff) {
    m_data = buff;
    const BuffDef* row = RowOf(buff);
    // A missing table row blanks the icon, description and name, so a reused row does not keep
    // what it showed for an earlier buff.
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(row ? row->m_icon : std::string());
    if (Engine::UI::Label* label = m_label.Get())
        label->set_text(row ? row->m_desc : std::string());
    // The name label is found by its child name, not through a registered field. If it is still
    // unset when the row is filled, the look-up is tried again here.
    if (!m_BuffName)
        FindName();
    SetText(m_BuffName.Get(), row ? row->m_name : std::string());
    SetTime();
}

void UIBuffInfo::SetTime() {
    if (!m_data)
        return;
    // A negative time is held at zero, and the cast then drops the fraction, so 59.9 is shown as
    // 59 seconds. Unlike the strip icon, a row does show its zero.
    const float left = std::max(0.0f, m_data->GetTime());
    SetText(m_timeLabel.Get(), GameHelpers::ShowNormalTimeDes(static_cast<std::int32_t>(left), true));
}

void UIBuffInfo::OnFixedUpdate() {
    SetTime();
}

// --- the details list ---

void UIBuffNodeInfos::OnCreate() {
    // Each child is optional here: one that is not found leaves its reference empty, and the code
    // using it checks first.
    Engine::Transform* self = transform();
    if (Engine::Transform* node = self->Find("Node"))
        m_Node = node->sceneObject();
    if (Engine::Transform* view = self->Find("BuffScrollView"))
        m_BuffScrollView = view->sceneObject()->GetComponent<Engine::UI::ScrollView>();
    if (Engine::Transform* grid = self->Find("BuffScrollView/Grid"))
        m_Grid = grid->sceneObject()->GetComponent<Engine::UI::Grid>();
    if (Engine::Transform* close = self->Find("BuffInfoCloseBtn"))
        m_BuffInfoCloseBtn = close->sceneObject();
    UIEM::instance().AddEvent(UIEventEnum::BuffInfosUI, this, &UIBuffNodeInfos::Ref);
    if (Engine::SceneObject* close = m_BuffInfoCloseBtn.Get())
        Engine::UI::EventListener::Get(close)->onClick = [this](Engine::SceneObject* o) { BtnOnClick(o); };
    // This node is the template Ref builds the rows from, so it is not shown itself.
    if (Engine::SceneObject* node = m_Node.Get())
        node->set_active(false);
}

void UIBuffNodeInfos::OnEnable() {
    // Raising the event reaches Ref through the subscription made in OnCreate, the same way a
    // refresh of the strip does.
    UIEM::instance().OnEvent(UIEventEnum::BuffInfosUI);
}

void UIBuffNodeInfos::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::BuffInfosUI, this, &UIBuffNodeInfos::Ref);
}

void UIBuffNodeInfos::Ref() {
    Engine::SceneObject* node = m_Node.Get();
    Engine::UI::Grid* grid = m_Grid.Get();
    if (!node || !grid)
        return;
    const std::vector<Buff> buffs = PlayerBuffList();
    UIBuffInfo* templ = node->GetComponent<UIBuffInfo>();
    if (!templ)
        return;
    GameHelpers::Constitute(m_ListNode, static_cast<int>(buffs.size()), templ, grid->transform(), true);
    // Both sizes bound the loop, so neither list is read past its end if the row list is longer or
    // shorter than the buffs.
    for (std::size_t i = 0; i < buffs.size() && i < m_ListNode.size(); ++i)
        if (UIBuffInfo* row = m_ListNode[i].Get())
            row->SetNode(buffs[i]);
    if (Engine::UI::ScrollView* view = m_BuffScrollView.Get())
        view->ResetPosition();
    grid->Reposition();
}

void UIBuffNodeInfos::BtnOnClick(Engine::SceneObject*) {
    // The close button raises the same toggle event as an icon. As the button is pressed while the
    // details are open, the toggle closes them.
    UIEM::instance().OnEvent(UIEventEnum::Buff_OnClick);
}

// --- the pooled details list ---

void UIBuffInfoPanel::OnEnable() {
    Ref();
}

void UIBuffInfoPanel::Ref() {
    const std::vector<Buff> buffs = PlayerBuffList();
    // Buffs beyond the twelfth are left out; as the list is sorted, those are the ones with the
    // least time left.
    const int n = std::min<int>(static_cast<int>(buffs.size()), kMaxRows);
    CreateNode(n);
    // Without a template nothing was made; only the rows that exist are filled.
    const int rows = m_node ? std::min<int>(n, static_cast<int>(m_createNode.size()) + 1) : 0;
    for (int i = 0; i < rows; ++i) {
        // Row 0 is the template m_node itself and the created rows follow it, hence the shift by
        // one. With 15 buffs, n is 12 and the rows are m_node and m_createNode[0] to [10]. If
        // m_createNode held only 5 entries, rows would be 6.
        UIBuffInfo* row = i == 0 ? m_node.Get() : m_createNode[static_cast<std::size_t>(i - 1)].Get();
        if (row)
            row->SetNode(buffs[static_cast<std::size_t>(i)]);
    }
}

// --- the strip ---

void UIBuffList::OnCreate() {
    if (Engine::Transform* node = transform()->Find("BuffNode"))
        m_Node = node->sceneObject();
    m_Grid = sceneObject()->GetComponent<Engine::UI::Grid>();
    m_ListNode.reserve(4);
    UIEM::instance().AddEvent(UIEventEnum::Refresh_Buff, this, &UIBuffList::Ref);
    UIEM::instance().AddEvent(UIEventEnum::Buff_OnClick, this, &UIBuffList::BuffBtnOnClick);
    // A tap on the strip's own object or on objclickclose goes through Press to the same toggle as
    // the icons' event.
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* o) { Press(o); };
    if (Engine::SceneObject* close = objclickclose.Get())
        Engine::UI::EventListener::Get(close)->onClick = [this](Engine::SceneObject* o) { Press(o); };
    if (Engine::SceneObject* details = m_UIBuffInfos.Get())
        details->set_active(false);
    // Set only after the look-ups and subscriptions are done; OnEnable does nothing before that.
    // The strip then starts hidden until setActive shows it.
    m_created = true;
    sceneObject()->set_active(false);
}

void UIBuffList::OnEnable() {
    if (!m_created)
        return;
    // Refreshes that arrived while the strip was hidden were dropped by Ref, so the icons are
    // brought up to date here. The details start closed each time.
    Ref();
    if (Engine::SceneObject* details = m_UIBuffInfos.Get())
        details->set_active(false);
}

void UIBuffList::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::Refresh_Buff, this, &UIBuffList::Ref);
    UIEM::instance().RemoveEvent(UIEventEnum::Buff_OnClick, this, &UIBuffList::BuffBtnOnClick);
}

void UIBuffList::Ref() {
    // A hidden strip skips the work, since OnEnable runs Ref again when it is shown.
    if (!sceneObject()->activeInHierarchy())
        return;
    // Raised before the strip's own checks, so the details are refreshed even if the strip lacks
    // its template or grid.
    UIEM::instance().OnEvent(UIEventEnum::BuffInfosUI);
    Engine::SceneObject* node = m_Node.Get();
    Engine::UI::Grid* grid = m_Grid.Get();
    if (!node || !grid)
        return;
    UIBuffNode* templ = node->GetComponent<UIBuffNode>();
    if (!templ)
        return;
    const std::vector<Buff> buffs = PlayerBuffList();
    ShowEmpty(buffs.empty());
    GameHelpers::Constitute(m_ListNode, static_cast<int>(buffs.size()), templ, grid->transform(), true);
    for (std::size_t i = 0; i < buffs.size() && i < m_ListNode.size(); ++i)
        if (UIBuffNode* icon = m_ListNode[i].Get())
            icon->SetBuff(buffs[i]);
    grid->Reposition();
}

void UIBuffList::BuffBtnOnClick() {
    Engine::SceneObject* details = m_UIBuffInfos.Get();
    if (!details)
        return;
    // Closing works whatever the buffs are, while opening needs at least one, so an empty details
    // list is not opened by a tap.
    if (details->active()) {
        details->set_active(false);
        return;
    }
    if (!MainCharacterBuffs::instance().m_buffs.empty())
        details->set_active(true);
}

void UIBuffList::Press(Engine::SceneObject*) {
    BuffBtnOnClick();
}

void UIBuffList::setActive() {
    sceneObject()->set_active(!sceneObject()->active());
    // Only hiding needs this step: the words are not a child of the strip and would stay on screen
    // without it. On showing, OnEnable calls Ref, which sets them by whether there are buffs.
    if (!sceneObject()->active())
        ShowEmpty(false);
}

void UIBuffList::ShowEmpty(bool show) {
    // An empty strip says so, rather than show nothing where the toggle was tapped; the words
    // lie beside the strip, out of its grid.
    if (Engine::Transform* parent = transform()->parent())
        if (Engine::Transform* empty = parent->Find("BuffsEmpty"))
            empty->sceneObject()->set_active(show);
}
