/*
 * Runs the guild finder: filter tabs, a name field and a list of guilds that meet through
 * GuildFindInfoManager and events instead of calling one another. The name field keeps its text in
 * the manager; a tab click resets the page, announces the filter and sends the request. When
 * Guild_Find_Ref is raised, the list reads the manager's entries, fills its nodes and drops the
 * selection. A clicked node stores its guild id and itself in the manager, and a drag that ends at
 * the bottom of the list asks for more.
 */
#include "guild/UIGuildFind.h"

#include "config/tables/CharacterCombat.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

namespace {

// The base list's Bind needs a named object to work on, so the info is built here and returned to
// initialise s_class.
Engine::ClassInfo<UIGuildList> GuildListClass() {
    Engine::ClassInfo<UIGuildList> info("UIGuildList");
    UINodeList<UIFindInfoNode>::Bind(info);
    return info;
}

// A camp is read by its name; one the table does not know keeps its number.
std::string CampName(std::int32_t camp) {
    // Two cases fall through to the number: no row for the camp, and a row whose name has no text
    // in the language table.
    if (const CampDef* row = CampDefManagerInstance::instance().GetDataByID(camp))
        if (std::string name = GameHelpers::Language(row->m_name); !name.empty())
            return name;
    return std::to_string(camp);
}

// The first `units` UTF-16 code units of the text, never splitting a character.
std::string CutUtf16(const std::string& text, int units) {
    if (Engine::UI::Utf16Length(text) <= units)
        return text;
    std::string out;
    int used = 0;
    for (char32_t c : Engine::UI::DecodeUtf8(text)) {
        // A character outside the basic plane counts as two units. With a limit of 6, five letters
        // and an emoji make 7: used goes from 5 to 7, the loop stops before appending, and the
        // result has 5 units.
        used += Engine::UI::Utf16Length(c);
        if (used > units)
            break;
        Engine::UI::AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

// The strings stand apart from the C++ names: renaming a member does not rename its entry here.
const Engine::ClassInfo<UIGuildFindTypeButton> UIGuildFindTypeButton::s_class =
    Engine::ClassInfo<UIGuildFindTypeButton>("UIGuildFindTypeButton")
        .Field("m_type", &UIGuildFindTypeButton::m_type)
        .Field("m_spr", &UIGuildFindTypeButton::m_spr)
        .Field("m_back", &UIGuildFindTypeButton::m_back)
        .Field("m_name", &UIGuildFindTypeButton::m_name)
        .Field("m_BTN", &UIGuildFindTypeButton::m_BTN)
        .Method("Click", &UIGuildFindTypeButton::Click);
const Engine::ClassInfo<GuildNameInput> GuildNameInput::s_class =
    Engine::ClassInfo<GuildNameInput>("GuildNameInput")
        .Field("m_input", &GuildNameInput::m_input)
        .Field("m_label", &GuildNameInput::m_label)
        .Method("Submit", &GuildNameInput::Submit)
        .Method("Change", &GuildNameInput::Change);
const Engine::ClassInfo<UIFindInfoNode> UIFindInfoNode::s_class =
    Engine::ClassInfo<UIFindInfoNode>("UIFindInfoNode")
        .Field("m_level", &UIFindInfoNode::m_level)
        .Field("m_name", &UIFindInfoNode::m_name)
        .Field("m_leaderName", &UIFindInfoNode::m_leaderName)
        .Field("m_camp", &UIFindInfoNode::m_camp)
        .Field("m_number", &UIFindInfoNode::m_number)
        .Field("m_limit", &UIFindInfoNode::m_limit)
        .Field("m_selete", &UIFindInfoNode::m_selete)
        .Method("Click", &UIFindInfoNode::Click);
const Engine::ClassInfo<UIGuildList> UIGuildList::s_class = GuildListClass();

// --- UIGuildFindTypeButton ---

void UIGuildFindTypeButton::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Guild_InitFindFace, this, &UIGuildFindTypeButton::Init);
    // The lambda is registered under this object with a null method, and OnDestroy has to name the
    // same pair to remove it.
    UIEM::instance().AddEvent<GuildButtonType>(UIEventEnum::Guild_Find_TypeChange, this, nullptr,
                                               [this](GuildButtonType type) { Ref(type); });
}

void UIGuildFindTypeButton::OnDestroy() {
    // At shutdown the event manager may be gone before this object, so its existence is checked
    // before it is used.
    if (!UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_InitFindFace, this, &UIGuildFindTypeButton::Init);
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_Find_TypeChange, this, nullptr);
}

void UIGuildFindTypeButton::Look(bool selected) {
    const char* sprite = selected ? selectBtn : noselectBtn;
    if (Engine::UI::Sprite* back = m_back.Get())
        back->set_spriteName(sprite);
    // The button holds a normal sprite of its own; it gets the same face as the background so that
    // the two agree.
    if (Engine::UI::Button* button = m_BTN.Get())
        button->set_normalSprite(sprite);
    const GameHelpers& helpers = GameHelpers::instance();
    if (Engine::UI::Label* name = m_name.Get())
        // The left-hand grey reads on no face the painter draws; the pale tab gold does.
        name->set_color(selected ? helpers.LeftBrightColor : helpers.RightDarkColor);
    if (Engine::UI::Sprite* mark = m_spr.Get())
        UICommonMethod::SetActive(mark->sceneObject(), selected);
}

void UIGuildFindTypeButton::Init() {
    // The list opens on all guilds: a search of an earlier visit is no longer shown.
    Look(m_type == GuildButtonType::ALL);
}

// This only takes marks away. The clicked tab puts its own mark on at the end of Click, so one
// announcement is enough to clear the others.
void UIGuildFindTypeButton::Ref(GuildButtonType type) {
    if (m_type != type)
        Look(false);
}

void UIGuildFindTypeButton::Click() {
    GuildFindInfoManager& manager = GuildFindInfoManager::instance();
    const bool find = m_type == GuildButtonType::Find;
    // A second click on the current filter is ignored, except on the search tab, where the name
    // may have changed since the last search.
    if (manager.m_findType == m_type && !find)
        return;
    // A search without a name stops here, before the page, the filter and the marks are touched.
    if (find && manager.m_findName.empty()) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70138));
        return;
    }
    // A new filter or search starts from the first page, so the page is reset before the request
    // is sent.
    manager.m_page = 0;
    // Announced ahead of the request: a GuildNameInput that hears a type other than Find empties
    // m_findName, and the other tabs drop their marks.
    UIEM::instance().OnEvent<GuildButtonType>(UIEventEnum::Guild_Find_TypeChange, m_type);
    manager.SendGuildFindInfo();
    // The search is a tab of the list too: what it found is marked as the page shown.
    Look(true);
}

// --- GuildNameInput ---

void GuildNameInput::OnCreate() {
    UIEM::instance().AddEvent<GuildButtonType>(UIEventEnum::Guild_Find_TypeChange, this, nullptr,
                                               [this](GuildButtonType type) { FindTypeChange(type); });
}

void GuildNameInput::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_Find_TypeChange, this, nullptr);
}

// The text is taken from the label, not from the input field. When it is too long, the cut text
// goes back to both, so that what is seen, what is typed and what is searched for stay the same.
void GuildNameInput::Change() {
    Engine::UI::Label* label = m_label.Get();
    std::string text = label ? label->text() : std::string();
    if (Engine::UI::Utf16Length(text) > MAX_GUILD_NAME_LENGTH) {
        text = CutUtf16(text, MAX_GUILD_NAME_LENGTH);
        if (label)
            label->set_text(text);
        if (Engine::UI::InputField* input = m_input.Get())
            input->set_value(text);
    }
    m_outStr = text;
    // The search tab's Click tests this copy for emptiness, so it has to follow each edit.
    GuildFindInfoManager::instance().m_findName = m_outStr;
}

// Submitting stores the name and no more; the search itself starts with a click on the search tab.
void GuildNameInput::Submit() {
    Change();
}

// Also run on each enabling, so a finder that is shown again starts without the earlier name, in
// the field and in the manager alike.
void GuildNameInput::Empty() {
    if (Engine::UI::Label* label = m_label.Get())
        label->set_text("");
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value("");
    m_outStr.clear();
    if (GuildFindInfoManager::HasInstance())
        GuildFindInfoManager::instance().m_findName.clear();
}

void GuildNameInput::FindTypeChange(GuildButtonType type) {
    // The search filter keeps the name because the request about to be sent needs it.
    if (type != GuildButtonType::Find)
        Empty();
}

// --- UIFindInfoNode ---

void UIFindInfoNode::OnCreate() {
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) { Click(); });
}

// The manager holds a plain pointer to the selected node. It is cleared here, or the next Click on
// another node would call Release on a destroyed object.
void UIFindInfoNode::OnDestroy() {
    if (GuildFindInfoManager::HasInstance() && GuildFindInfoManager::instance().m_seleteNode == this)
        GuildFindInfoManager::instance().m_seleteNode = nullptr;
}

void UIFindInfoNode::Init(const GuildFindInfo& info) {
    // The node keeps its own copy, so a later click still has the guild id even if the manager's
    // entries have changed.
    m_info = info;
    UICommonMethod::SetLabel(m_level.Get(), std::to_string(info.m_level));
    // Guild and leader names are players' texts: shown without mark-up of their own.
    UICommonMethod::SetLabel(m_name.Get(), Engine::UI::EscapeMarkup(info.m_name));
    UICommonMethod::SetLabel(m_leaderName.Get(), Engine::UI::EscapeMarkup(info.m_leaderName));
    UICommonMethod::SetLabel(m_camp.Get(), CampName(info.m_camp));
    // Green while there is room, red once the guild is full: 29 of 30 is green, 30 of 30 is red.
    if (info.m_count < info.m_maxcount)
        UICommonMethod::SetLabel(m_number.Get(), Engine::Color{0, 1, 0, 1}, GameHelpers::Language(1011212));
    else
        UICommonMethod::SetLabel(m_number.Get(), Engine::Color{1, 0, 0, 1}, GameHelpers::Language(1013246));
    // A limit of -1 selects a fixed text; other values, 0 included, are filled into the second
    // text.
    UICommonMethod::SetLabel(m_limit.Get(), info.m_limit == -1
                                                ? GameHelpers::Language(600055)
                                                : Format(GameHelpers::Language(600057), info.m_limit));
    // Nodes are reused for other guilds, so a mark left from the previous content has to go.
    Release();
}

void UIFindInfoNode::Release() {
    if (Engine::UI::Sprite* mark = m_selete.Get())
        UICommonMethod::SetActive(mark->sceneObject(), false);
}

void UIFindInfoNode::Click() {
    GuildFindInfoManager& manager = GuildFindInfoManager::instance();
    manager.m_selete = m_info.m_id;
    // The former node is released only if it is a different one; a repeated click leaves the mark
    // in place.
    if (manager.m_seleteNode && manager.m_seleteNode != this)
        manager.m_seleteNode->Release();
    manager.m_seleteNode = this;
    if (Engine::UI::Sprite* mark = m_selete.Get())
        UICommonMethod::SetActive(mark->sceneObject(), true);
}

// --- UIGuildList ---

void UIGuildList::OnCreate() {
    UINodeList<UIFindInfoNode>::OnCreate();
    UIEM::instance().AddEvent(UIEventEnum::Guild_Find_Ref, this, &UIGuildList::Ref);
    m_subscribed = true;
    m_isNeedDragOver = true;
    m_autoRef = false;
    m_type = GuildButtonType::ALL;
}

void UIGuildList::OnDestroy() {
    // The flag is set in OnCreate, so a list that never got that far does not unsubscribe. The
    // base class is torn down after the subscription is gone.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_Find_Ref, this, &UIGuildList::Ref);
    UINodeList<UIFindInfoNode>::OnDestroy();
}

// The list holds pointers into the manager's container. They are used up within Add, where each
// node copies its entry, and must not be kept beyond that.
void UIGuildList::Ref() {
    std::vector<const GuildFindInfo*> list;
    for (const auto& [id, info] : GuildFindInfoManager::instance().m_findInfo)
        list.push_back(&info);
    Add(list);
}

void UIGuildList::Add(const std::vector<const GuildFindInfo*>& list) {
    CreateNode(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first entry uses the template node and the rest use the created ones, shifted by
        // one: three guilds go to m_node, m_createNode[0] and m_createNode[1]. A missing node is
        // skipped.
        UIFindInfoNode* node =
            i == 0 ? m_node.Get() : (i - 1 < m_createNode.size() ? m_createNode[i - 1].Get() : nullptr);
        if (node)
            node->Init(*list[i]);
    }
    GuildFindInfoManager& manager = GuildFindInfoManager::instance();
    // The nodes may now stand for other guilds, so a selection made on the old content is dropped.
    manager.m_selete.reset();
    manager.m_seleteNode = nullptr;
    // The scroll goes back to the start only when the filter has changed; a further page under the
    // same filter leaves the player's place alone.
    if (m_type != manager.m_findType) {
        ResetPosition();
        m_type = manager.m_findType;
    }
}

void UIGuildList::DragFinish() {
    GuildFindInfoManager& manager = GuildFindInfoManager::instance();
    // Only while every page so far came back full can there be another.
    if (!manager.CanAskNextPage())
        return;
    Engine::UI::ScrollView* view = m_view.Get();
    Engine::UI::Panel* panel = view ? view->panel() : nullptr;
    if (!panel)
        return;
    const Engine::UI::Bounds bounds = view->bounds();
    const Engine::Vector2 corner{bounds.min.x, bounds.min.y};
    // The minimum corner of the content is passed as both ends of the rectangle, so the test
    // concerns that single point. An offset of 0.5 counts as the end of the list and asks for
    // more; an offset of 40 does not.
    if (panel->CalculateConstrainOffset(corner, corner).y <= 1.0f)
        manager.SendGuildFindInfo();
}
