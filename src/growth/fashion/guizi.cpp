/*
 * Runs the wardrobe: a page of suit cards, and a preview of the chosen suit with its pieces,
 * attribute sums and a dressed model. A clicked card sends itself through the event hub to
 * ShowSelectSuit, which fills the piece slots first and then builds the model from them. Clicking
 * a piece opens a panel that can take it off or put it back on the model; that flips the piece's
 * isShow and sends its part, so FreshModelShow rebuilds that part alone. None of this changes what
 * the player wears: the server is asked just for a new list, when a piece's time runs out.
 */
#include "growth/fashion/guizi.h"

#include <algorithm>
#include <exception>

#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/fashion/FashionAttrRows.h"
#include "growth/fashion/FashionWnd.h"
#include "growth/fashion/fashionMgr.h"
#include "growth/fashion/fashionPlayerModel.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TextureAsset.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/units/OtherStates.h"

const Engine::ClassInfo<fashionshowItem> fashionshowItem::s_class =
    Engine::ClassInfo<fashionshowItem>("fashionshowItem")
        .Field("m_tex", &fashionshowItem::m_tex)
        .Field("m_name", &fashionshowItem::m_name)
        .Field("m_collectlbl", &fashionshowItem::m_collectlbl)
        .Field("m_new", &fashionshowItem::m_new)
        .Field("m_hot", &fashionshowItem::m_hot)
        .Field("m_nameIcon", &fashionshowItem::m_nameIcon)
        .Method("OnclickItem", &fashionshowItem::OnclickItem);

const Engine::ClassInfo<fashionZhanShiItem> fashionZhanShiItem::s_class =
    Engine::ClassInfo<fashionZhanShiItem>("fashionZhanShiItem")
        .Field("m_icon", &fashionZhanShiItem::m_icon)
        .Field("m_statelbl", &fashionZhanShiItem::m_statelbl)
        .Field("m_forever", &fashionZhanShiItem::m_forever)
        .Field("m_timer", &fashionZhanShiItem::m_timer)
        .Field("m_noactive", &fashionZhanShiItem::m_noactive)
        .Field("m_takePanel", &fashionZhanShiItem::m_takePanel)
        .Method("OnclickItem", &fashionZhanShiItem::OnclickItem);

const Engine::ClassInfo<fashionTakePanel> fashionTakePanel::s_class =
    Engine::ClassInfo<fashionTakePanel>("fashionTakePanel")
        .Field("m_attrList", &fashionTakePanel::m_attrList)
        .Field("m_doLbl", &fashionTakePanel::m_doLbl)
        .Field("m_name", &fashionTakePanel::m_name)
        .Field("m_none", &fashionTakePanel::m_none)
        .Method("OnClickDoBtn", &fashionTakePanel::OnClickDoBtn)
        .Method("OnClickClose", &fashionTakePanel::OnClickClose);

const Engine::ClassInfo<guizi> guizi::s_class = Engine::ClassInfo<guizi>("guizi")
                                                    .Field("maxItem", &guizi::maxItem)
                                                    .Field("m_showList", &guizi::m_showList)
                                                    .Field("m_scroll", &guizi::m_scroll)
                                                    .Field("m_grid", &guizi::m_grid)
                                                    .Field("m_show", &guizi::m_show)
                                                    .Field("m_preview", &guizi::m_preview)
                                                    .Field("m_takePanel", &guizi::m_takePanel)
                                                    .Field("m_fashionWnd", &guizi::m_fashionWnd)
                                                    .Field("m_zhanshiList", &guizi::m_zhanshiList)
                                                    .Field("m_zhanshiGrid", &guizi::m_zhanshiGrid)
                                                    .Field("m_nameIcon", &guizi::m_nameIcon)
                                                    .Field("m_namelbl", &guizi::m_namelbl)
                                                    .Field("m_allAttrList", &guizi::m_allAttrList)
                                                    .Field("m_allGrid", &guizi::m_allGrid)
                                                    .Field("m_commBoList", &guizi::m_commBoList)
                                                    .Field("m_commboTrans", &guizi::m_commboTrans)
                                                    .Field("m_commBoGrid", &guizi::m_commBoGrid)
                                                    .Field("m_count", &guizi::m_count)
                                                    .Field("m_MedalTrans", &guizi::m_MedalTrans)
                                                    .Method("OnClickFanhui", &guizi::OnClickFanhui);

namespace {

// Two overloads, one for plain objects and one for widgets, which switch the object they sit on.
// An unset reference is passed over, so callers need no checks of their own.
void SetActive(Engine::SceneObject* o, bool on) {
    if (o)
        o->set_active(on);
}
template <class W>
void SetActive(const Engine::Ref<W>& w, bool on) {
    if (W* widget = w.Get())
        widget->sceneObject()->set_active(on);
}
using WidgetSet::SetText;

// A separator in a column means that it holds one entry per look; without it the text serves both.
bool TwoLooks(std::string_view text) {
    return text.find(';') != std::string_view::npos;
}
// Entry `index` of a ";" pair; empty past the end.
std::string Entry(std::string_view text, std::int32_t index) {
    const std::vector<std::string> looks = TableHelper::NormalDecode(text);
    return index >= 0 && static_cast<std::size_t>(index) < looks.size()
               ? looks[static_cast<std::size_t>(index)]
               : std::string();
}
// With index 0, "a;b" gives "a"; a plain "a" gives "a" whatever the index.
std::string LookOrWhole(std::string_view text, std::int32_t index) {
    return TwoLooks(text) ? Entry(text, index) : std::string(text);
}
// 1 gives 0, and the rest, 0 included, give 1.
std::int32_t OtherLook(std::int32_t index) {
    return index == 1 ? 0 : 1;
}

// A career outside 1 to 3 gives an empty bonus, which ShowSelectSuit takes as a reason to hide the
// suit block.
std::string CareerBonus(const FashionComboDef& row, std::int32_t career) {
    switch (career) {
        case 1:
            return std::string(row.m_additionZS);
        case 2:
            return std::string(row.m_additionFS);
        case 3:
            return std::string(row.m_additionDS);
        default:
            return {};
    }
}

// An empty name, a missing asset, a failed load and a thrown exception all end at the last line,
// which clears the picture but keeps the widget's size. A reused card therefore does not go on
// showing the suit it had before.
void SetTexture(Engine::UI::Texture* tex, const std::string& name) {
    if (!tex)
        return;
    const std::string path = "UITexture/fashion/" + name;
    try {
        if (!name.empty() && Engine::Resources::Exists(path))
            if (auto asset = Engine::Resources::Load<Engine::TextureAsset>(path)) {
                tex->set_mainTexture(asset->name(), asset->width(), asset->height());
                return;
            }
    } catch (const std::exception&) {
    }
    tex->set_mainTexture({}, tex->width(), tex->height());
}

}  // namespace

// --- card ---

void fashionshowItem::InitData(const ShowFashionData& entry, bool isMax) {
    // The entry is kept by value, because InitData of the wardrobe sorts its list in place and
    // ShowSelectSuit later reads the look index from the card.
    m_showData = entry;
    m_def = entry.def;
    m_isMax = isMax;
    // Tested after m_def is stored, so that a click on a card without a suit is turned away in
    // ShowSelectSuit.
    if (!m_def)
        return;
    const std::int32_t i = entry.m_index;
    std::string texture;
    if (isMax) {
        // The hot card column decides for the name picture too: both are split by look, or both
        // are used whole.
        if (TwoLooks(m_def->m_hotCard)) {
            if (Engine::UI::Sprite* s = m_nameIcon.Get())
                s->set_spriteName(Entry(m_def->m_name1, i));
            texture = Entry(m_def->m_hotCard, i);
        } else {
            if (Engine::UI::Sprite* s = m_nameIcon.Get())
                s->set_spriteName(std::string(m_def->m_name1));
            texture = std::string(m_def->m_hotCard);
        }
        SetActive(m_new.Get(), m_def->m_ifNew == 1);
        // The large card carries the hot mark whatever its entry says; the small ones go by isHot.
        SetActive(m_hot.Get(), true);
    } else {
        // A suit drawn only as the featured one (the main suit's other look) wears its featured art.
        const std::string_view card = m_def->m_card.empty() ? m_def->m_hotCard : m_def->m_card;
        SetText(m_name, TwoLooks(m_def->m_name) ? Entry(m_def->m_name, i) : std::string(m_def->m_name));
        texture = TwoLooks(card) ? Entry(card, i) : std::string(card);
        SetActive(m_new.Get(), m_def->m_ifNew == 1);
        SetActive(m_hot.Get(), entry.isHot == 1);
    }
    SetTexture(m_tex.Get(), texture);
    fashionMgr& fashions = fashionMgr::instance();
    const std::int32_t have = fashions.GetHaveCountBySuitId(m_def->m_suitId);
    const auto total = static_cast<std::int32_t>(fashions.GetFahionCountBySuitId(m_def->m_suitId).size());
    // The inner call writes the count and the outer one wraps it in a colour: 0 of 4 takes
    // m_noCol, 1 of 4 already takes m_havCol.
    SetText(m_collectlbl,
            Format(have < 1 ? m_noCol : m_havCol, Format(GameHelpers::Language(300003005), have, total)));
}

void fashionshowItem::OnclickItem() {
    UIEM::instance().OnEvent<fashionshowItem*>(UIEventEnum::fashionShowCardSelect, this);
}

// --- piece ---

void fashionZhanShiItem::SetData(const NewFashionDef* def, std::int32_t sex) {
    m_sex = sex;
    m_def = def;
    sceneObject()->set_active(true);
    // A piece starts as worn on the model each time a suit is chosen, so what was taken off in an
    // earlier preview does not carry over.
    isShow = true;
    SetText(m_statelbl, GameHelpers::Language(1010769));
    if (!def)
        return;
    // With 2 the icon column is used as it stands; for other values the entry of that look is
    // picked when there are two.
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(sex == 2 ? std::string(def->m_fashionIcon)
                                      : LookOrWhole(def->m_fashionIcon, sex));
    // The record belongs to fashionMgr and may go with its next list, so it is looked up anew each
    // time a piece is set.
    m_baginfo = fashionMgr::instance().GetEquipFashionById(def->m_iD);
    // A timer of the piece shown before never counts for this one.
    StopTimer();
    // Three states: a record with a time left counts down, a record with -1 is owned for good, and
    // no record means the piece is not owned. One of the three marks is shown and the other two
    // hidden.
    if (m_baginfo && m_baginfo->left_time() != -1) {
        SetActive(m_noactive.Get(), false);
        SetActive(m_forever.Get(), false);
        SetActive(m_timer, true);
        // The server's time was true when the list arrived, so the list's age comes off: 3600 left
        // in a list 100 seconds old starts at 3500.
        allSceonds = m_baginfo->left_time() - fashionMgr::instance().SecondsSinceList();
        // The task is held by the manager and may outlive the slot, so it goes through a reference
        // that is checked on each tick.
        Engine::Ref<fashionZhanShiItem> self(this);
        m_timeTask = TimeTaskManager::instance().AddTask(
            [self](const std::any& o) {
                if (fashionZhanShiItem* item = self.Get())
                    item->CountDownTime(o);
            },
            0, 1, {});
    } else if (m_baginfo) {
        SetActive(m_noactive.Get(), false);
        SetActive(m_forever.Get(), true);
        SetActive(m_timer, false);
    } else {
        SetActive(m_noactive.Get(), true);
        SetActive(m_forever.Get(), false);
        SetActive(m_timer, false);
    }
}

// Clearing m_def keeps an unused slot out of the model and turns the piece panel's event off for
// it. The timer is stopped by hand, since hiding the object does not remove the task from the
// manager.
void fashionZhanShiItem::ResetData() {
    m_def = nullptr;
    StopTimer();
    sceneObject()->set_active(false);
}

void fashionZhanShiItem::StopTimer() {
    if (m_timeTask) {
        TimeTaskManager::instance().RemoveTask(m_timeTask);
        // The empty handle also tells CountDownTime that no countdown is running.
        m_timeTask.reset();
    }
}

void fashionZhanShiItem::OnDestroy() {
    StopTimer();
}

void fashionZhanShiItem::OnclickItem() {
    if (fashionTakePanel* panel = m_takePanel.Get())
        panel->SetData(this);
}

// Changes the flag and its label and leaves the model alone; OnClickDoBtn sends the event that
// rebuilds the part.
void fashionZhanShiItem::ChangeState() {
    isShow = !isShow;
    SetText(m_statelbl, GameHelpers::Language(isShow ? 1010769 : 1010775));
}

// Hours and minutes, with the seconds dropped: 3725 gives 1 and 2, and 59 gives 0 and 0. From 0
// down the text is the one CountDownTime searches for as its end mark.
std::string fashionZhanShiItem::countdown(std::int64_t seconds) {
    if (seconds <= 0)
        return GameHelpers::Language(300003007);
    return Format(GameHelpers::Language(1011639), seconds / 3600, (seconds % 3600) / 60);
}

void fashionZhanShiItem::CountDownTime(const std::any& obj) {
    (void)obj;
    // Takes one off per call, so the countdown is right as long as the task fires once a second.
    --allSceonds;
    const std::string text = countdown(allSceonds);
    SetText(m_timer, text);
    // The end is recognised by the text, not by the number: a change to the wording of countdown's
    // first branch has to be made here too.
    if (text.find(GameHelpers::Language(300003007)) == std::string::npos)
        return;
    // The handle is still set on the tick that ends the countdown, so the new list is asked for
    // once. That request also silences the new-fashion messages for its answer.
    if (m_timeTask) {
        fashionMgr::instance().ReqFashionInfo();
        StopTimer();
    }
    SetActive(m_timer, false);
    SetActive(m_noactive.Get(), true);
}

// --- piece panel ---

void fashionTakePanel::SetData(fashionZhanShiItem* item) {
    sceneObject()->set_active(true);
    m_showItem = item;
    const NewFashionDef* row = item ? item->m_def : nullptr;
    SetText(m_name, row ? std::string(row->m_name) : std::string());
    // The label follows the piece's present state, so opening the panel again after a change
    // offers the other action.
    SetText(m_doLbl, GameHelpers::Language(item && item->isShow ? 1010774 : 1010776));
    // The sums are emptied before the new piece is added and the rows reset before they are
    // filled, so nothing of the piece shown before is left over.
    m_attrDic.Clear();
    if (row)
        FashionAttrRows::Sum(m_attrDic, row->m_addition);
    for (const auto& r : m_attrList)
        if (BaAttrItem* a = r.Get())
            a->Reset();
    // Fill's result is the number of rows used; at zero the m_none mark takes their place.
    const int rows = FashionAttrRows::Fill(m_attrDic, m_attrList, GameHelpers::playerInfo().m_career, true);
    SetActive(m_none.Get(), rows == 0);
}

void fashionTakePanel::OnClickDoBtn() {
    fashionZhanShiItem* item = m_showItem.Get();
    if (!item)
        return;
    // The flag must be flipped before the event goes out, because FreshModelShow reads isShow to
    // decide which rows the model gets.
    item->ChangeState();
    sceneObject()->set_active(false);
    if (item->m_def)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::fashionShowWndFresh, item->m_def->m_tpye);
}

void fashionTakePanel::OnClickClose() {
    sceneObject()->set_active(false);
}

// --- wardrobe ---

void guizi::OnCreate() {
    // The handlers capture this object, so OnDestroy has to remove both under the same owner.
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<fashionshowItem*>(UIEventEnum::fashionShowCardSelect, this, nullptr,
                                   [this](fashionshowItem* card) { ShowSelectSuit(card); });
    hub.AddEvent<std::int32_t>(UIEventEnum::fashionShowWndFresh, this, nullptr,
                               [this](std::int32_t type) { FreshModelShow(type); });
    // The entries are built once, at creation, from the player's sex at that time; showing the
    // page again sorts and redraws them without building them anew.
    BuildEntries();
}

void guizi::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<fashionshowItem*>(UIEventEnum::fashionShowCardSelect, this, nullptr);
    hub.RemoveEvent<std::int32_t>(UIEventEnum::fashionShowWndFresh, this, nullptr);
}

// Turns the suit table into cards, one per look. The main suit goes to the large card in the
// player's own look and enters the list with its other look, if it has two. With sex 1 that is
// look 1 on the large card and look 0, marked hot, in the list. Another suit with two looks gives
// two cards, 0 and then 1, and one with a single look gives one.
void guizi::BuildEntries() {
    const std::int32_t sex = GameHelpers::playerInfo().m_sex;
    m_mainData = {fashionMgr::instance().GetMainSuitDef(), sex, 1};
    m_showDataList.clear();
    for (const auto& [suit, row] : FashionComboDefManagerInstance::instance().data()) {
        if (m_mainData.def && suit == m_mainData.def->m_suitId) {
            if (TwoLooks(m_mainData.def->m_hotCard))
                m_showDataList.push_back({&row, OtherLook(m_mainData.m_index), 1});
            continue;
        }
        if (TwoLooks(row.m_card))
            m_showDataList.push_back({&row, OtherLook(sex), 0});
        m_showDataList.push_back({&row, sex, 0});
    }
}

void guizi::Show() {
    sceneObject()->set_active(true);
    InitData();
}

void guizi::Hide() {
    sceneObject()->set_active(false);
}

void guizi::InitData() {
    if (FashionWnd* page = m_fashionWnd.Get())
        page->SetHideRight(true);
    SetActive(m_show.Get(), true);
    SetActive(m_preview.Get(), false);
    SetActive(m_takePanel, false);
    if (fashionshowItem* big = maxItem.Get())
        big->InitData(m_mainData, true);
    GameHelpers::Constitute(m_showList, static_cast<int>(m_showDataList.size()), false);
    // Hot cards come first, then new ones, then card names in descending order; a hot card that is
    // not new still stands before a new one that is not hot. The two looks of one suit tie on all
    // three keys, so the stable sort keeps the order BuildEntries gave them.
    std::stable_sort(
        m_showDataList.begin(), m_showDataList.end(), [](const ShowFashionData& a, const ShowFashionData& b) {
            if (a.isHot != b.isHot)
                return a.isHot > b.isHot;
            const std::int32_t an = a.def ? a.def->m_ifNew : 0, bn = b.def ? b.def->m_ifNew : 0;
            if (an != bn)
                return an > bn;
            const std::string_view ac = a.def ? std::string_view(a.def->m_card) : std::string_view();
            const std::string_view bc = b.def ? std::string_view(b.def->m_card) : std::string_view();
            return ac > bc;
        });
    // Stops at the shorter of the two lists, so cards and entries need not match in number.
    for (std::size_t i = 0; i < m_showList.size() && i < m_showDataList.size(); ++i)
        if (fashionshowItem* card = m_showList[i].Get())
            card->InitData(m_showDataList[i], false);
    // Scroll position and grid are set after the cards are filled, when the list has its final
    // content.
    if (Engine::SceneObject* scroll = m_scroll.Get())
        if (auto* view = scroll->GetComponent<Engine::UI::ScrollView>())
            view->ResetPosition();
    if (Engine::SceneObject* grid = m_grid.Get())
        if (auto* g = grid->GetComponent<Engine::UI::Grid>())
            g->Reposition();
}

void guizi::ShowSelectSuit(fashionshowItem* card) {
    if (!card || !card->m_def)
        return;
    // Set before the rest, since SumStr and FreshModelShow(0) take the suit and its look from
    // here.
    m_curShowInfo = card;
    const FashionComboDef* row = card->m_def;
    const std::int32_t i = card->m_showData.m_index;
    if (FashionWnd* page = m_fashionWnd.Get())
        page->SetHideRight(false);
    SetActive(m_show.Get(), false);
    // The preview has to be on before FreshModelShow runs, because a piece under a hidden parent
    // does not count as active and would be left off the model.
    SetActive(m_preview.Get(), true);
    SetActive(m_takePanel, false);
    if (TwoLooks(row->m_name1)) {
        if (Engine::UI::Sprite* s = m_nameIcon.Get()) {
            s->sceneObject()->set_active(true);
            s->set_spriteName(Entry(row->m_name1, i));
        }
        SetActive(m_namelbl, false);
    } else {
        if (Engine::UI::Sprite* s = m_nameIcon.Get()) {
            s->sceneObject()->set_active(false);
            s->set_spriteName(std::string(row->m_name1));
        }
        SetActive(m_namelbl, true);
    }
    fashionMgr& fashions = fashionMgr::instance();
    // A copy, since the count further down makes the manager refill its own list, and the sort
    // must not touch that one.
    m_showFashionDefList = fashions.GetFahionCountBySuitId(row->m_suitId);
    std::stable_sort(m_showFashionDefList.begin(), m_showFashionDefList.end(),
                     [](const NewFashionDef* a, const NewFashionDef* b) { return a->m_tpye < b->m_tpye; });
    // Pieces fill the slots in part order without gaps: a suit with parts 1, 2 and 4 takes the
    // first three slots, and the fourth is reset and hidden.
    for (std::size_t k = 0; k < 4 && k < m_zhanshiList.size(); ++k)
        if (fashionZhanShiItem* piece = m_zhanshiList[k].Get()) {
            if (k < m_showFashionDefList.size())
                piece->SetData(m_showFashionDefList[k], i);
            else
                piece->ResetData();
        }
    if (Engine::SceneObject* grid = m_zhanshiGrid.Get())
        if (auto* g = grid->GetComponent<Engine::UI::Grid>())
            g->Reposition();
    // Follows the slots, because the model's rows are read from them; 0 asks for a new model, not
    // for one part.
    FreshModelShow(0);
    // Writes both attribute strings, whose emptiness decides the two blocks below.
    SumStr();
    m_allAttrDic.Clear();
    if (!m_allAttrStr.empty()) {
        FashionAttrRows::Sum(m_allAttrDic, m_allAttrStr);
        InitAttrByType(1);
    }
    // The suit bonus is optional: without text for the player's career its whole block is hidden,
    // not shown empty.
    m_commboAttrDic.Clear();
    if (m_commAttrStr.empty()) {
        SetActive(m_commboTrans.Get(), false);
    } else {
        SetActive(m_commboTrans.Get(), true);
        FashionAttrRows::Sum(m_commboAttrDic, m_commAttrStr);
        InitAttrByType(2);
    }
    const std::int32_t have = fashions.GetHaveCountBySuitId(row->m_suitId);
    const auto total = static_cast<std::int32_t>(fashions.GetFahionCountBySuitId(row->m_suitId).size());
    SetText(m_count,
            Format(have < 1 ? m_noCol : m_canCol, Format(GameHelpers::Language(300003005), have, total)));
}

// Joins the attributes of the chosen suit's rows with a separator between them, so "x", "y" and
// "z" become "x;y;z". Owned or not, and taken off the model or not, each row counts: the sum shows
// what the full suit would give. The bonus string stays empty when no card is chosen or the suit
// has no row.
void guizi::SumStr() {
    m_allAttrStr.clear();
    for (std::size_t k = 0; k < m_showFashionDefList.size(); ++k) {
        if (k)
            m_allAttrStr += ';';
        m_allAttrStr += std::string_view(m_showFashionDefList[k]->m_addition);
    }
    m_commAttrStr.clear();
    fashionshowItem* card = m_curShowInfo.Get();
    _commBoDef = card && card->m_def
                     ? FashionComboDefManagerInstance::instance().GetDataByID(card->m_def->m_suitId)
                     : nullptr;
    if (_commBoDef)
        m_commAttrStr = CareerBonus(*_commBoDef, GameHelpers::playerInfo().m_career);
}

// Type 1 fills the rows of the pieces' sum, 2 those of the suit bonus. Another value repeats the
// last type used. The rows are reset first, as a new suit may fill fewer of them than the one
// before.
void guizi::InitAttrByType(std::int32_t type) {
    if (type == 1 || type == 2)
        m_lastType = type;
    auto& rows = m_lastType == 1 ? m_allAttrList : m_commBoList;
    auto& sums = m_lastType == 1 ? m_allAttrDic : m_commboAttrDic;
    for (const auto& r : rows)
        if (BaAttrItem* a = r.Get())
            a->Reset();
    FashionAttrRows::Fill(sums, rows, GameHelpers::playerInfo().m_career, true);
}

void guizi::FreshModelShow(std::int32_t type) {
    // Emptied in place, not replaced: the model holds this same list through SetFahionDef, and a
    // new one would leave it reading the old rows.
    m_showInfos->clear();
    for (const auto& p : m_zhanshiList)
        if (fashionZhanShiItem* piece = p.Get())
            if (piece->sceneObject()->activeInHierarchy() && piece->m_def && piece->isShow)
                m_showInfos->push_back(piece->m_def);
    fashionPlayerModel* model = m_player.Get();
    switch (type) {
        case 0: {
            // A newly chosen suit gets a new model, since career and look are handed over once,
            // here; the part cases below reuse the model and do nothing when there is none.
            if (model)
                Engine::DestroyNow(model->sceneObject());
            model = OrrinCommon::GameUnitCreater::CreateGameUnit<fashionPlayerModel>();
            // Rows, career and look must be in place before the model's OnStart, which picks the
            // body name from them.
            model->SetFahionDef(m_showInfos);
            fashionshowItem* card = m_curShowInfo.Get();
            model->SetCon(GameHelpers::playerInfo().m_career, card ? card->m_showData.m_index : 0, 5);
            model->m_showWing = true;
            model->NextState(std::make_shared<OtherShowIdleState>());
            // Attached before the body has loaded, because SetClothesOver takes the layer from the
            // parent.
            if (Engine::Transform* anchor = m_MedalTrans.Get())
                model->transform()->SetParent(anchor, false);
            m_player = model;
            break;
        }
        case 1:
            if (model)
                model->FreshWeapon();
            break;
        case 2:
            if (model)
                model->FreshCloth();
            break;
        case 3:
            if (model)
                model->FreshHeltMet();
            break;
        case 4:
            if (model)
                model->FreshWing();
            break;
        default:
            break;
    }
}

// Goes back to the cards as they were, without sorting, refilling or scrolling them as InitData
// does. The model and the chosen card stay until another suit is picked.
void guizi::OnClickFanhui() {
    if (FashionWnd* page = m_fashionWnd.Get())
        page->SetHideRight(true);
    SetActive(m_show.Get(), true);
    SetActive(m_preview.Get(), false);
}
