/*
 * Fills the rows of the leaderboard window from cached entries, with one class for each layout.
 * Each Init first calls RankingRowBase::Begin, which stores the entry, shows the row and draws the
 * rank, and goes on to the layout's own labels only when there is an entry. Name clicks are raised
 * as events that carry the row itself, under a key chosen by the class, while button clicks share
 * one event that carries the row's transform. Each class also registers its widgets and click
 * methods in its s_class.
 */
#include "rank/RankingListItems.h"

#include "config/TableHelper.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/WingsTitlesFashion.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIRankingListBroadcastEvent.h"

using UICommon::UICommonMethod;

namespace {

// Language text id shown when an entry's cimelia id has no table row.
constexpr int kNoCimelia = 901916;
// Added to the name's x when there is no VIP mark: a name at x = 100 moves to 116.
constexpr float kNoVipShift = 16;
// Means "none"; shown when the entry's faction name is empty.
const char* const kNoGuild = "无";

// Registers what all nine layouts share. The methods are named through Row, so NameOnClick is the
// one the concrete class defines, and each s_class adds only its own labels.
template <class Row>
Engine::ClassInfo<Row> RowClass(const char* name) {
    return Engine::ClassInfo<Row>(name)
        .Field("m_rankingSprite", &Row::m_rankingSprite)
        .Field("m_rankingLabel", &Row::m_rankingLabel)
        .Method("ButtonOnClick", &Row::ButtonOnClick)
        .Method("NameOnClick", &Row::NameOnClick);
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    UICommonMethod::SetLabel(label.Get(), text);
}

// Takes 64 bits, so the entry's 32-bit fields widen without loss.
std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}

// Combat power in the game's ten-thousands (48.5万), as the HUD and the wealth board show large
// figures: a bare six-digit figure reads as an id.
std::string Power(std::int64_t value) {
    return TableHelper::GetNumberString(value);
}

// Another player's text, shown as written.
std::string Plain(const std::string& text) {
    return Engine::UI::EscapeMarkup(text);
}

std::string Level(std::int32_t level) {
    return GameHelpers::instance().GetTransmigrationLevel(level, true);
}

// The VIP mark, and the name moved to make room for it or to close the gap; the mark then sits
// half the name's width along.
void SetVip(const Engine::Ref<Engine::UI::Label>& name, const Engine::Ref<Engine::UI::Label>& vip,
            const Engine::Vector3* origin, std::int32_t level) {
    Engine::UI::Label* nameLabel = name.Get();
    Engine::UI::Label* vipLabel = vip.Get();
    // Both branches place the name from origin, never from where it now stands, so a row that is
    // filled again and again does not drift. A null origin leaves the name alone.
    if (level < 1) {
        // Empty text clears the mark of the entry the row showed before.
        SetText(vip, "");
        if (nameLabel && origin)
            nameLabel->transform()->set_localPosition(
                Engine::Vector3(origin->x + kNoVipShift, origin->y, origin->z));
    } else {
        SetText(vip, "V" + Decimal(level));
        if (nameLabel && origin)
            nameLabel->transform()->set_localPosition(*origin);
    }
    if (vipLabel && nameLabel) {
        // The result is not used, but the call has to stay ahead of the width() read below. The
        // name's text must already be set when SetVip runs, since the mark is placed by it: a name
        // 80 wide puts the mark at x = 40.
        nameLabel->printedSize();
        vipLabel->transform()->set_localPosition(Engine::Vector3(nameLabel->width() * 0.5f, 0, 0));
    }
}

// Row is deduced from the caller's this, so the event is raised with the concrete row type as its
// payload and not with RankingRowBase.
template <class Row>
void RaiseName(RankingListBroadcast key, Row* row) {
    UIRLBE::instance().OnEvent<Row*>(key, row);
}

}  // namespace

const Engine::ClassInfo<RankingListItem> RankingListItem::s_class =
    RowClass<RankingListItem>("RankingListItem")
        .Field("m_name", &RankingListItem::m_name)
        .Field("m_vip", &RankingListItem::m_vip)
        .Field("m_career", &RankingListItem::m_career)
        .Field("m_fighting", &RankingListItem::m_fighting)
        .Field("m_level", &RankingListItem::m_level)
        .Field("m_faction", &RankingListItem::m_faction);
const Engine::ClassInfo<LuckListItem> LuckListItem::s_class =
    RowClass<LuckListItem>("LuckListItem")
        .Field("m_name", &LuckListItem::m_name)
        .Field("m_vip", &LuckListItem::m_vip)
        .Field("m_career", &LuckListItem::m_career)
        .Field("m_fighting", &LuckListItem::m_fighting)
        .Field("m_level", &LuckListItem::m_level)
        .Field("m_luck", &LuckListItem::m_luck);
const Engine::ClassInfo<warsoulListItem> warsoulListItem::s_class =
    RowClass<warsoulListItem>("warsoulListItem")
        .Field("m_name", &warsoulListItem::m_name)
        .Field("m_vip", &warsoulListItem::m_vip)
        .Field("m_career", &warsoulListItem::m_career)
        .Field("m_fighting", &warsoulListItem::m_fighting)
        .Field("m_level", &warsoulListItem::m_level)
        .Field("m_warsoul", &warsoulListItem::m_warsoul);
const Engine::ClassInfo<PurgaryListItem> PurgaryListItem::s_class =
    RowClass<PurgaryListItem>("PurgaryListItem")
        .Field("m_name", &PurgaryListItem::m_name)
        .Field("m_career", &PurgaryListItem::m_career)
        .Field("m_fighting", &PurgaryListItem::m_fighting)
        .Field("m_level", &PurgaryListItem::m_level)
        .Field("m_vip", &PurgaryListItem::m_vip)
        .Field("m_purgary", &PurgaryListItem::m_purgary);
const Engine::ClassInfo<MoneyListItem> MoneyListItem::s_class =
    RowClass<MoneyListItem>("MoneyListItem")
        .Field("m_name", &MoneyListItem::m_name)
        .Field("m_career", &MoneyListItem::m_career)
        .Field("m_fighting", &MoneyListItem::m_fighting)
        .Field("m_level", &MoneyListItem::m_level)
        .Field("m_vip", &MoneyListItem::m_vip)
        .Field("m_money", &MoneyListItem::m_money);
const Engine::ClassInfo<WingListItem> WingListItem::s_class =
    RowClass<WingListItem>("WingListItem")
        .Field("m_name", &WingListItem::m_name)
        .Field("m_vip", &WingListItem::m_vip)
        .Field("m_career", &WingListItem::m_career)
        .Field("m_wingName", &WingListItem::m_wingName)
        .Field("m_wingLv", &WingListItem::m_wingLv)
        .Field("m_fighting", &WingListItem::m_fighting);
const Engine::ClassInfo<CinemaListItem> CinemaListItem::s_class =
    RowClass<CinemaListItem>("CinemaListItem")
        .Field("m_name", &CinemaListItem::m_name)
        .Field("m_vip", &CinemaListItem::m_vip)
        .Field("m_career", &CinemaListItem::m_career)
        .Field("m_baowuName", &CinemaListItem::m_baowuName)
        .Field("m_baowuLv", &CinemaListItem::m_baowuLv)
        .Field("m_fighting", &CinemaListItem::m_fighting);
const Engine::ClassInfo<PKListItem> PKListItem::s_class = RowClass<PKListItem>("PKListItem")
                                                              .Field("m_name", &PKListItem::m_name)
                                                              .Field("m_vip", &PKListItem::m_vip)
                                                              .Field("m_career", &PKListItem::m_career)
                                                              .Field("m_fighting", &PKListItem::m_fighting)
                                                              .Field("m_pk", &PKListItem::m_pk)
                                                              .Field("m_lv", &PKListItem::m_lv);
// This layout has no name, VIP or career label; the faction label takes the place of the player's
// name.
const Engine::ClassInfo<FactionListItem> FactionListItem::s_class =
    RowClass<FactionListItem>("FactionListItem")
        .Field("m_fighting", &FactionListItem::m_fighting)
        .Field("m_level", &FactionListItem::m_level)
        .Field("m_faction", &FactionListItem::m_faction)
        .Field("m_number", &FactionListItem::m_number);

// --- shared steps ---

bool RankingRowBase::Begin(Entry data) {
    // From here on Init must read m_data, because its own parameter has been moved from.
    m_data = std::move(data);
    // Done before the null test, so the row is turned on even without an entry.
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(true);
    if (!m_data)
        return false;
    const std::int32_t rank = m_data->ranking();
    // Ranks 1 to 3 have their own sprites, such as RankList_2; other values, 0 included, are
    // written as a number. One widget is shown and the other hidden each time, because a reused
    // row may last have shown the other kind.
    if (rank >= 1 && rank <= 3) {
        UICommonMethod::SetSprite(m_rankingSprite.Get(), "RankList_" + Decimal(rank));
        UICommonMethod::Show(m_rankingSprite.Get() ? m_rankingSprite->sceneObject() : nullptr);
        UICommonMethod::Hide(m_rankingLabel.Get() ? m_rankingLabel->sceneObject() : nullptr);
    } else {
        SetText(m_rankingLabel, Decimal(rank));
        UICommonMethod::Show(m_rankingLabel.Get() ? m_rankingLabel->sceneObject() : nullptr);
        UICommonMethod::Hide(m_rankingSprite.Get() ? m_rankingSprite->sceneObject() : nullptr);
    }
    return true;
}

// Hides the row and nothing more: m_data keeps its entry until the next Begin.
void RankingRowBase::Reset() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(false);
}

// Sends the transform and not a typed row, so one event serves all the layouts.
void RankingRowBase::ButtonOnClick() {
    UIRLBE::instance().OnEvent<Engine::Transform*>(RankingListBroadcast::ItemButtonClick, transform());
}

// --- the nine layouts ---

void RankingListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    SetText(m_fighting, Power(m_data->fighting()));
    SetText(m_level, Level(m_data->level()));
    // Has to follow the name's text, as the mark is placed by the name's width.
    SetVip(m_name, m_vip, &m_originPos, m_data->vip());
    // Only a real faction name goes through escaping; the placeholder is a fixed text and is
    // passed as it is.
    SetText(m_faction, m_data->faction().empty() ? kNoGuild : Plain(m_data->faction()));
}

// FactionListItem raises the same key, so the payload type is what tells the two apart.
void RankingListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClick, this);
}

// Follows the same steps as RankingListItem, but ends with the luck value as a plain number
// instead of the faction.
void LuckListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    SetText(m_fighting, Power(m_data->fighting()));
    SetText(m_level, Level(m_data->level()));
    SetVip(m_name, m_vip, &m_originPos, m_data->vip());
    SetText(m_luck, Decimal(m_data->luck()));
}

void LuckListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClickLuck, this);
}

// The war soul level is written straight from the entry, without a table lookup.
void warsoulListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    SetText(m_fighting, Power(m_data->fighting()));
    SetText(m_level, Level(m_data->level()));
    SetVip(m_name, m_vip, &m_originPos, m_data->vip());
    SetText(m_warsoul, Decimal(m_data->war_soul_level()));
}

void warsoulListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClickWarSoul, this);
}

// The last label shows the purgary value, which RankingListData::Update fills from lianyu_level.
void PurgaryListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    SetText(m_fighting, Power(m_data->fighting()));
    SetText(m_level, Level(m_data->level()));
    SetVip(m_name, m_vip, &m_originPos, m_data->vip());
    SetText(m_purgary, Decimal(m_data->purgary()));
}

void PurgaryListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClickP, this);
}

void MoneyListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    SetText(m_fighting, Power(m_data->fighting()));
    SetText(m_level, Level(m_data->level()));
    SetVip(m_name, m_vip, &m_originPos, m_data->vip());
    // The same formatter that Power uses, so money and combat power are written in one format.
    SetText(m_money, TableHelper::GetNumberString(m_data->money()));
}

void MoneyListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClickM, this);
}

void WingListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    // A wing the table does not know has no name or level to show.
    const WingDef* wing = WingDefManagerInstance::instance().GetDataByID(m_data->wingName());
    // The entry holds a wing id, and the table row it leads to holds a second id, for the language
    // text. The level is the table's as well, so the entry's own wingLv is not read.
    SetText(m_wingName, wing ? GameHelpers::Language(wing->m_name) : "");
    SetText(m_wingLv, wing ? Decimal(wing->m_level) : "");
    SetText(m_fighting, Power(m_data->fighting()));
    SetVip(m_name, m_vip, &m_originPos, m_data->vip());
}

void WingListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClickW, this);
}

void CinemaListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    if (const CimeliaDef* row = CimeliaDefManagerInstance::instance().GetDataByID(m_data->cimelia())) {
        SetText(m_baowuName, GameHelpers::Language(row->m_name));
        // The grades 1 to 10 repeat through the levels, with 10 standing where the remainder is 0:
        // level 23 shows 3, level 20 shows 10, and a level below 1 shows 0.
        const std::int32_t grade = row->m_level % 10;
        SetText(m_baowuLv, row->m_level >= 1 ? Decimal(grade == 0 ? 10 : grade) : "0");
    } else {
        SetText(m_baowuName, GameHelpers::Language(kNoCimelia));
        SetText(m_baowuLv, "0");
    }
    SetText(m_fighting, Power(m_data->fighting()));
    SetVip(m_name, m_vip, &m_originPos, m_data->vip());
}

void CinemaListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClickBaoWu, this);
}

// Searches the name for each grade's language text in table order and returns the grade of the
// first one it contains, so the order decides when several match; 0 means that none did.
std::int32_t CinemaListItem::CheckLevel(const std::string& name) {
    static constexpr std::pair<int, std::int32_t> kGrades[] = {
        {1013263, 1}, {1013264, 2}, {1011306, 3}, {1011240, 4}, {1011195, 5},
        {1011394, 6}, {1011340, 7}, {1011627, 8}, {1011428, 9}, {1013265, 10}};
    for (const auto& [text, grade] : kGrades)
        if (name.find(GameHelpers::Language(text)) != std::string::npos)
            return grade;
    return 0;
}

void PKListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_name, Plain(m_data->name()));
    SetText(m_career, GameHelpers::GetCareer(static_cast<int>(m_data->career())));
    SetText(m_fighting, Power(m_data->fighting()));
    SetText(m_pk, Decimal(m_data->PK()));
    // Opaque red, set on each Init whatever the value is.
    if (Engine::UI::Label* pk = m_pk.Get())
        pk->set_color(Engine::Color{1, 0, 0, 1});
    SetText(m_lv, Level(m_data->level()));
    // The PK layout keeps its name where it stands.
    SetVip(m_name, m_vip, nullptr, m_data->vip());
}

void PKListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClickW, this);
}

// Needs neither SetVip nor a career text. The level is written as a plain number, not through the
// transmigration formatter that the player layouts use.
void FactionListItem::Init(Entry data) {
    if (!Begin(std::move(data)))
        return;
    SetText(m_faction, Plain(m_data->faction()));
    SetText(m_level, Decimal(m_data->level()));
    SetText(m_fighting, Power(m_data->fighting()));
    // With number 12 and maxNumber 50 the label reads 12/50.
    SetText(m_number, Format("{0}/{1}", m_data->number(), m_data->maxNumber()));
}

void FactionListItem::NameOnClick() {
    RaiseName(RankingListBroadcast::NameButtonClick, this);
}
