/*
 * Fills one popup with either the items of a reward string or the attribute lines of a title. The
 * window keeps the last request and passes it on by events; the content panel listens, draws it
 * and remembers it for the next OpenCommonWnd. A request made before the layout has loaded is only
 * stored, and the load callback sends it. An item id of 0 means that the reward string counts, so
 * whatever sets one kind also clears the other.
 */
#include "items/windows/UICommonPop.h"

#include "config/TableHelper.h"
#include "config/TitleDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UICommonPop> UICommonPop::s_class = Engine::ClassInfo<UICommonPop>("UICommonPop");
const Engine::ClassInfo<PopItem> PopItem::s_class =
    Engine::ClassInfo<PopItem>("PopItem").Field("m_attrlbl", &PopItem::m_attrlbl);
const Engine::ClassInfo<CommonPopPanel> CommonPopPanel::s_class =
    Engine::ClassInfo<CommonPopPanel>("CommonPopPanel")
        .Field("m_rewardList", &CommonPopPanel::m_rewardList)
        .Field("m_attrPanel", &CommonPopPanel::m_attrPanel)
        .Field("m_desPanel", &CommonPopPanel::m_desPanel)
        .Field("m_title", &CommonPopPanel::m_title)
        .Field("m_gain", &CommonPopPanel::m_gain)
        .Field("m_attrObjList", &CommonPopPanel::m_attrObjList)
        .Field("m_attrgrid", &CommonPopPanel::m_attrgrid)
        .Method("OnClickClose", &CommonPopPanel::OnClickClose);

namespace {

// An entry with this sex value is kept whatever the player's sex is.
constexpr int kBothSexes = 2;

using WidgetSet::SetText;

using WidgetSet::SetActive;

// One reward entry: "id,count,bind,sex".
struct RewardEntry {
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t bind = 0;
    std::int32_t sex = 0;
};

// Every piece as written, empty ones included.
std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> out;
    // An empty text gives no pieces at all, where the code below would give one empty piece.
    // Otherwise "a;;b" gives "a", "" and "b", and "a;" gives "a" and "".
    if (text.empty())
        return out;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

// Four fields are needed and later ones are ignored: "1001,5,1,2" gives id 1001, count 5, bind 1
// and sex 2, while "1001,5" fails. After a failure `out` may be partly filled, so the caller must
// drop it.
bool ParseEntry(const std::string& entry, RewardEntry& out) {
    const std::vector<std::string> parts = SplitText(entry, ',');
    if (parts.size() < 4)
        return false;
    return TableHelper::TryParseInt32(parts[0], out.id) && TableHelper::TryParseInt32(parts[1], out.count) &&
           TableHelper::TryParseInt32(parts[2], out.bind) && TableHelper::TryParseInt32(parts[3], out.sex);
}

}  // namespace

// --- the window ---

void UICommonPop::OnStart() {
    LoadLayout("UICommonPop", "UICommonPop", [this](bool ok, Engine::SceneObject*) {
        if (!ok)
            return;
        // From here on the setters raise their events themselves. The content did not listen
        // earlier, so a request stored in the meantime is sent below.
        isInit = true;
        UIEM::instance().OnEvent(UIEventEnum::OpenCommonWnd);
        if (!cur_rewardstr.empty() && cur_itemId == 0)
            UIEM::instance().OnEvent(UIEventEnum::UpdateCommonRewards, cur_rewardstr);
        else if (cur_itemId != 0)
            UIEM::instance().OnEvent(UIEventEnum::UpdateItemAttrShow, cur_itemId);
    });
}

void UICommonPop::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::OpenCommonWnd);
}

// Setting the id to 0 is what makes the load callback choose the rewards when this is called
// before the layout is there.
void UICommonPop::SetRewardStr(const std::string& text) {
    cur_rewardstr = text;
    cur_itemId = 0;
    if (isInit)
        UIEM::instance().OnEvent(UIEventEnum::UpdateCommonRewards, cur_rewardstr);
}

void UICommonPop::SetItemId(int id) {
    cur_itemId = id;
    cur_rewardstr.clear();
    if (isInit)
        UIEM::instance().OnEvent(UIEventEnum::UpdateItemAttrShow, cur_itemId);
}

// --- the content ---

void PopItem::InitShow(const std::string& text) {
    SetText(m_attrlbl, text);
}

void CommonPopPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::OpenCommonWnd, this, &CommonPopPanel::Show);
    UIEM::instance().AddEvent(UIEventEnum::UpdateCommonRewards, this, &CommonPopPanel::RefreshData);
    UIEM::instance().AddEvent(UIEventEnum::UpdateItemAttrShow, this, &CommonPopPanel::RefreshItemAttr);
}

void CommonPopPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::OpenCommonWnd, this, &CommonPopPanel::Show);
    UIEM::instance().RemoveEvent(UIEventEnum::UpdateCommonRewards, this, &CommonPopPanel::RefreshData);
    UIEM::instance().RemoveEvent(UIEventEnum::UpdateItemAttrShow, this, &CommonPopPanel::RefreshItemAttr);
}

// Forgets the content as well, so the next OpenCommonWnd draws nothing until a new request comes.
void CommonPopPanel::OnClickClose() {
    m_itemId = 0;
    rewards.clear();
    UIManager::instance().CloseUI<UICommonPop>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Draws the remembered request again. The refresh methods leave at most one of the two set, so the
// branches cannot compete.
void CommonPopPanel::Show() {
    if (!rewards.empty() && m_itemId == 0)
        RefreshData(rewards);
    else if (m_itemId != 0)
        RefreshItemAttr(m_itemId);
}

void CommonPopPanel::RefreshData(const std::string& text) {
    SetText(m_gain, "");
    SetText(m_title, GameHelpers::Language(1010409));
    SetActive(m_attrPanel, false);
    SetActive(m_desPanel, true);
    // Show passes `rewards` itself as `text`, so it must not be cleared before the text is split;
    // assigning a string to itself keeps its value.
    rewards = text;
    m_itemId = 0;

    m_goods = SplitText(text, ';');
    m_noEmptyList.clear();
    std::vector<RewardEntry> kept;
    const std::int32_t sex = GameHelpers::Sex();
    for (const std::string& entry : m_goods) {
        // A closing ';' leaves an empty last piece. That is no broken entry, so it is passed over
        // without a log line.
        if (entry.empty())
            continue;
        RewardEntry e;
        if (!ParseEntry(entry, e)) {
            // A broken entry of the reward text is left out; the others still show.
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::UI,
                                      "reward entry \"" + entry + "\" is not id,count,bind,sex");
            continue;
        }
        // For a player whose sex value is 0, entries marked 0 or 2 stay and those marked 1 are
        // dropped.
        if (e.sex == sex || e.sex == kBothSexes) {
            m_noEmptyList.push_back(entry);
            kept.push_back(e);
        }
    }

    GameHelpers::Constitute(m_rewardList, static_cast<int>(kept.size()), false);
    // Goes over the whole list, which can be longer than `kept`: with 2 entries and 5 cells, cells
    // 2 to 4 are reset so that no earlier reward remains.
    for (std::size_t i = 0; i < m_rewardList.size(); ++i) {
        Prop* prop = m_rewardList[i].Get();
        if (!prop)
            continue;
        // Here 1 marks a bound item, while CommonGainRewardMgr::SetPropData takes 0 for it.
        if (i < kept.size())
            prop->Set(PropData(kept[i].id, kept[i].count, kept[i].bind == 1));
        else
            prop->Reset();
    }
}

void CommonPopPanel::RefreshItemAttr(int id) {
    SetText(m_title, GameHelpers::Language(1011602));
    SetActive(m_attrPanel, true);
    SetActive(m_desPanel, false);
    // The id is kept even if the title turns out to have no row, so a later Show looks it up
    // again.
    m_itemId = id;
    rewards.clear();

    _titleDef = TitleDefManagerInstance::instance().GetDataByID(id);
    std::vector<std::string> segments;
    if (_titleDef) {
        segments = SplitText(_titleDef->m_attribute, ';');
        SetText(m_gain, GameHelpers::Language(_titleDef->m_gain_text));
    } else {
        // No such title: nothing to list.
        SetText(m_gain, "");
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "title " + std::to_string(id) + " has no row");
    }

    // Each segment gets a row, an empty one too. Without a title there are no segments and the
    // rows are all hidden.
    GameHelpers::Constitute(m_attrObjList, static_cast<int>(segments.size()), false);
    for (std::size_t i = 0; i < m_attrObjList.size(); ++i) {
        PopItem* row = m_attrObjList[i].Get();
        if (!row)
            continue;
        if (i < segments.size()) {
            row->sceneObject()->set_active(true);
            row->InitShow(segments[i]);
        } else {
            row->sceneObject()->set_active(false);
        }
    }
    // Comes last, because rows were just switched on or off and the grid has to place them again.
    if (Engine::UI::Grid* grid = m_attrgrid.Get())
        grid->Reposition();
}
