/*
 * Fills the first-week rank board and its prize tiers. BiPin::InitData loads the day's rows into
 * BiPinManager, requests the matching leaderboard and, after a short wait, hands what has arrived
 * to InitShow. InitShow turns the board into one shared candidate list and passes it to the tiers
 * in order; each tier claims a player by marking the entry, so the order of the calls decides who
 * lands where. A tier without a player shows its requirement instead. A separate timer task
 * refreshes the countdown, and clicks on titles and reward boxes open a common popup.
 */
#include "activity/operate/BiPin.h"

#include <functional>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/operate/BiPinManager.h"
#include "activity/operate/OperateTexts.h"
#include "activity/operate/UIOpenServerBiPinActivity.h"
#include "config/TitleDefManager.h"
#include "config/tables/Activities.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/TimeTaskManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/DateTime.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/windows/UICommonPop.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "rank/RankingData.h"
#include "rank/RankingListDataManager.h"
#include "rank/UIRankingList.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<BiPinItem> BiPinItem::s_class = Engine::ClassInfo<BiPinItem>("BiPinItem")
                                                            .Field("m_title", &BiPinItem::m_title)
                                                            .Field("m_place", &BiPinItem::m_place)
                                                            .Field("m_heroName", &BiPinItem::m_heroName)
                                                            .Field("m_goodName", &BiPinItem::m_goodName)
                                                            .Field("m_goodLevel", &BiPinItem::m_goodLevel)
                                                            .Field("m_objCan", &BiPinItem::m_objCan)
                                                            .Field("m_table", &BiPinItem::m_table)
                                                            .Field("m_typeObj", &BiPinItem::m_typeObj)
                                                            .Method("OnBoxClick", &BiPinItem::OnBoxClick);

const Engine::ClassInfo<BiPin> BiPin::s_class = Engine::ClassInfo<BiPin>("BiPin")
                                                    .Field("m_allTime", &BiPin::m_allTime)
                                                    .Field("m_cycleTime", &BiPin::m_cycleTime)
                                                    .Field("m_roleObj", &BiPin::m_roleObj)
                                                    .Field("m_ruleLbl", &BiPin::m_ruleLbl)
                                                    .Field("m_bipinList", &BiPin::m_bipinList)
                                                    .Field("m_title_two", &BiPin::m_title_two)
                                                    .Field("m_title_four", &BiPin::m_title_four)
                                                    .Method("OnClickMoreBtn", &BiPin::OnClickMoreBtn)
                                                    .Method("OnClickDesBtn", &BiPin::OnClickDesBtn)
                                                    .Method("ClickDesCloseBtn", &BiPin::ClickDesCloseBtn);

namespace {

using ActivityPanelParts::SetText;

constexpr float kTitleScale = 1.3f;
constexpr float kTitleTwoScale = 1.1f;
// Indexed by kind - 1, so the entries must stay in the order of kinds 1 to 5.
constexpr std::int32_t kRuleTexts[] = {8808119, 8808120, 8808121, 8808122, 8808123};

// Quality and level of a wing requirement ("q" or "q;l").
void WingRequire(const std::string& require, std::int32_t& quality, std::int32_t& level) {
    const std::vector<std::string> parts = OperateTexts::Split(require, ';');
    // "4" gives quality 4 and level 0, "4;2" gives quality 4 and level 2; three or more parts
    // leave both at 0.
    quality = parts.size() == 1 || parts.size() == 2 ? OperateTexts::IntAt(parts, 0) : 0;
    level = parts.size() == 2 ? OperateTexts::IntAt(parts, 1) : 0;
}

// Packs the requirement into one number that can be compared with a treasure row's m_level: "3"
// becomes 30 and "3;5" becomes 35. PlaceTier builds its threshold for kinds 3 and 4 by the same
// sum, so the two must change together.
std::int32_t TreasureRequire(const std::string& require) {
    const std::vector<std::string> parts = OperateTexts::Split(require, ';');
    if (parts.size() == 1)
        return OperateTexts::IntAt(parts, 0) * 10;
    if (parts.size() == 2)
        return OperateTexts::IntAt(parts, 0) * 10 + OperateTexts::IntAt(parts, 1);
    return 0;
}

// The fill runs inside this call, so a caller's lambda may capture locals by reference, as
// OnBoxClick does. When no popup comes back the fill is skipped.
void OpenPop(const std::function<void(UICommonPop&)>& fill) {
    if (UICommonPop* pop = UIManager::instance().OpenUI<UICommonPop>(ePanelShowStyle::CenterScaleBigNomal,
                                                                     EUICameraType::Normal))
        fill(*pop);
}

}  // namespace

// --- one tier ---

BiPinItem::Texts BiPinItem::TierTexts(std::int32_t kind, const RankingListData* player,
                                      const std::string& require) {
    // With a player the texts describe what that player owns; without one they describe the tier's
    // requirement. Texts not set for a kind stay empty, such as goodLevel for kinds 1 and 5, and
    // so do those whose config row can't be found.
    Texts t;
    GameHelpers& helpers = GameHelpers::instance();
    if (player) {
        t.hero = player->m_name;
        switch (kind) {
            case 1:
                t.good = helpers.GetTransmigrationLevel(player->m_level, true);
                break;
            case 5:
                t.good = std::to_string(player->m_fighting) + GameHelpers::Language(600072);
                break;
            case 2:
                if (const WingDef* wing =
                        WingDefManagerInstance::instance().GetDataByID(player->m_wingName)) {
                    t.good = GameHelpers::GetNumChinese(wing->m_quality) + GameHelpers::Language(1011344);
                    t.goodLevel = std::to_string(wing->m_level) + GameHelpers::Language(1010990);
                }
                break;
            case 3:
            case 4:
                if (const CimeliaDef* row =
                        CimeliaDefManagerInstance::instance().GetDataByID(player->m_cimelia_id)) {
                    t.good = GameHelpers::Language(row->m_name) + "·";
                    std::int32_t shown = 0;
                    if (row->m_level >= 1) {
                        // Levels run from 1 to 10 within a step, so a remainder of 0 is shown as
                        // 10: level 23 shows 3 and level 20 shows 10. Levels below 1 skip this and
                        // show 0.
                        shown = row->m_level % 10;
                        if (shown == 0)
                            shown = 10;
                    }
                    t.goodLevel = std::to_string(shown) + GameHelpers::Language(1011171);
                }
                break;
            default:
                break;
        }
        return t;
    }
    t.hero = GameHelpers::Language(303902012);
    switch (kind) {
        case 1:
            // Kinds 1 and 5 use just the first part of the requirement, the same part PlaceTier
            // takes as the threshold.
            t.good = helpers.GetTransmigrationLevel(OperateTexts::IntAt(OperateTexts::Split(require, ';'), 0),
                                                    true);
            break;
        case 5:
            t.good = std::to_string(OperateTexts::IntAt(OperateTexts::Split(require, ';'), 0)) +
                     GameHelpers::Language(600072);
            break;
        case 2: {
            std::int32_t q = 0, l = 0;
            WingRequire(require, q, l);
            // The requirement carries no wing id, so the table is searched for a row with exactly
            // this quality and level. PlaceTier is looser and accepts better wings as well.
            for (const auto& [id, wing] : WingDefManagerInstance::instance().data())
                if (wing.m_quality == q && wing.m_level == l) {
                    t.good = GameHelpers::GetNumChinese(q) + GameHelpers::Language(1011344);
                    t.goodLevel = std::to_string(l) + GameHelpers::Language(1010990);
                    break;
                }
            break;
        }
        case 3:
        case 4: {
            const std::int32_t need = TreasureRequire(require);
            // Kinds 3 and 4 share one table, and m_type tells them apart; without that test a row
            // of the other kind with the same level could supply the name. The level text is left
            // empty here.
            for (const auto& [id, row] : CimeliaDefManagerInstance::instance().data())
                if (row.m_level == need && row.m_type == kind) {
                    t.good = GameHelpers::Language(row.m_name);
                    break;
                }
            break;
        }
        default:
            break;
    }
    return t;
}

// The parts are joined with nothing between them, so a separator has to be in the table text
// itself. A career outside 1 to 3 gets the common rewards alone.
std::string BiPinItem::RewardText(const ServerRankingsDef& def, std::int32_t career) {
    switch (career) {
        case 1:
            return def.m_award + def.m_zSaward;
        case 2:
            return def.m_award + def.m_fSaward;
        case 3:
            return def.m_award + def.m_dSaward;
        default:
            return def.m_award;
    }
}

void BiPinItem::InitData(std::vector<std::shared_ptr<RankingListData>>& candidates, std::size_t index) {
    // This label is written again only if the tier stays empty, so it is blanked first; otherwise
    // the notice of an earlier fill would remain beside a placed player.
    if (Engine::UI::Label* can = UICommonMethod::FindComponent<Engine::UI::Label>(m_objCan.Get(), "Label"))
        can->set_text({});
    SetText(m_goodLevel, {});
    // Each tier is a place, filled in turn by the best player who reaches its mark.
    SetText(m_place, Format(GameHelpers::Language(742133), index + 1));
    const BiPinManager& manager = BiPinManager::instance();
    const std::int32_t kind = manager.showType;
    // The first tier alone carries the contest's title, whose id follows from the kind: kind 3
    // gives title 23. The id is kept in titleId because OnClickTitle reads it later.
    if (index == 0)
        if (Engine::UI::Sprite* title = m_title.Get()) {
            titleId = kind + 20;
            BiPin::SetTitle(titleId, title);
            title->transform()->set_localScale({kTitleScale, kTitleScale, kTitleScale});
            // The listener holds a Ref and resolves it at click time, so a click does nothing once
            // the Ref no longer yields an item.
            Engine::Ref<BiPinItem> self = this;
            UICommonMethod::SetUiEventListenerClick(title->sceneObject(), [self](Engine::SceneObject*) {
                if (BiPinItem* item = self.Get())
                    item->OnClickTitle();
            });
        }
    // Rows and tiers are paired by position, which relies on GetCurrentDef having sorted the rows
    // by id. The pointer refers to a config row and isn't owned here.
    _def = index < manager._defList.size() ? manager._defList[index] : nullptr;
    _curData = nullptr;
    if (!m_typeObj.empty()) {
        // Every kind's object is switched off first, so a change of kind can't leave two showing.
        // Kind k uses entry k - 1, and the size check covers a list shorter than the kinds.
        for (const auto& o : m_typeObj)
            UICommonMethod::SetActive(o.Get(), false);
        if (kind >= 1 && static_cast<std::size_t>(kind) <= m_typeObj.size())
            UICommonMethod::SetActive(m_typeObj[static_cast<std::size_t>(kind - 1)].Get(), true);
    }
    if (kind >= 1 && kind <= 5) {
        // A day without its fourth row leaves that tier empty.
        const std::string require = _def ? _def->m_require : std::string();
        // PlaceTier marks the chosen entry as used in the shared list, which keeps the next tiers
        // from getting the same player. _curData is a raw pointer; the shared pointers in the
        // page's _nowSortData keep its target alive.
        _curData = _def ? BiPinManager::PlaceTier(kind, require, candidates) : nullptr;
        const Texts t = TierTexts(kind, _curData, require);
        SetText(m_heroName, t.hero);
        SetText(m_goodName, t.good);
        SetText(m_goodLevel, t.goodLevel);
        // Reached both when nobody meets the mark and when the day has no row for this tier.
        if (!_curData) {
            UICommonMethod::SetActive(m_objCan.Get(), true);
            if (Engine::UI::Label* can =
                    UICommonMethod::FindComponent<Engine::UI::Label>(m_objCan.Get(), "Label"))
                can->set_text(GameHelpers::Language(1011746));
        }
    }
    // Laid out last, after the texts and the active objects have changed.
    if (Engine::UI::Table* table = m_table.Get())
        table->Reposition();
}

void BiPinItem::OnBoxClick() {
    // A tier without a row has no rewards to preview.
    if (!_def)
        return;
    const std::string text = RewardText(*_def, GameHelpers::playerInfo().m_career);
    OpenPop([&text](UICommonPop& pop) { pop.SetRewardStr(text); });
}

void BiPinItem::OnClickTitle() {
    const std::int32_t id = titleId;
    OpenPop([id](UICommonPop& pop) { pop.SetItemId(id); });
}

// --- the board ---

void BiPin::SetTitle(std::int32_t id, Engine::UI::Sprite* sprite) {
    if (!sprite)
        return;
    TitleDefManager& titles = TitleDefManagerInstance::instance();
    const TitleDef* row = titles.GetDataByID(id);
    if (!row)
        return;
    GameHelpers::SetTitleSprite(*row, sprite, nullptr, true);
    const TitleDefExtra* extra = titles.GetExtraDataByID(id);
    // The first extra sprite takes precedence over the second: 80 with the first, 105 with just
    // the second, 90 with neither or without an extra row.
    const int height = extra && extra->Sprite(0) ? 80 : extra && extra->Sprite(1) ? 105 : 90;
    // Both sizes are read before set_height, because the ratio has to come from the old pair. A
    // sprite of 200 by 100 set to height 80 becomes 160 wide; a height of 0 skips the division and
    // leaves the width alone.
    const int w = sprite->width(), h = sprite->height();
    sprite->set_height(height);
    if (h > 0)
        sprite->set_width(
            static_cast<int>(static_cast<float>(height) * (static_cast<float>(w) / static_cast<float>(h))));
    sprite->sceneObject()->set_active(true);
}

std::string BiPin::Period() {
    const DateTime open = GameHelpers::GetServerOpenDT();
    const auto day = [](const DateTime& d) {
        return std::to_string(d.Year()) + "." + std::to_string(d.Month()) + "." + std::to_string(d.Day());
    };
    // The opening day counts as the first, so six days are added to reach the seventh. Months and
    // days have no leading zero.
    return day(open) + "-" + day(open.AddDays(6));
}

void BiPin::OnEnable() {
    // Runs once per page object: enabling it again neither rewrites the period nor restarts a
    // countdown that has ended.
    if (m_periodShown)
        return;
    m_periodShown = true;
    SetText(m_allTime, Period());
    // The countdown may start here before InitData has set cycleDay. CountDown reads the field
    // afresh on each run, so the later value is picked up without a new task.
    StartCountDown();
}

void BiPin::OnDestroy() {
    // The task is removed from the manager before the handle is dropped, since the handle is what
    // RemoveTask needs.
    if (countDownTimer)
        TimeTaskManager::instance().RemoveTask(countDownTimer);
    countDownTimer.reset();
}

void BiPin::StartCountDown() {
    // Both OnEnable and InitData call this, and the check keeps them from running two tasks for
    // one page. CountDown clears the handle at the end, which lets a later InitData start again.
    if (countDownTimer)
        return;
    Engine::Ref<BiPin> self = this;
    countDownTimer = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (BiPin* page = self.Get())
                page->CountDown();
        },
        0, 1, std::any());
}

void BiPin::CountDown() {
    const std::string text = GameHelpers::GetCountDownByDayServer(cycleDay, true);
    // The end is recognised by comparing the text with one language entry, so that entry and what
    // GetCountDownByDayServer returns at the end must agree. The label is still written
    // afterwards, which leaves the final text on screen.
    if (text == GameHelpers::Language(100501004) && countDownTimer) {
        TimeTaskManager::instance().RemoveTask(countDownTimer);
        countDownTimer.reset();
    }
    SetText(m_cycleTime, text);
}

void BiPin::InitData() {
    // GetServerOpenDays is 0 on the opening day, so 0 to 6 are the seven days of the contest;
    // later the page is left untouched.
    if (GameHelpers::GetServerOpenDays() > 6)
        return;
    BiPinManager& manager = BiPinManager::instance();
    // Must come before the fields below are read: it sets cycleDay and showType and fills the rows
    // the tiers look up.
    manager.GetCurrentDef();
    cycleDay = manager.cycleDay;
    StartCountDown();
    const std::int32_t kind = manager.showType;
    if (kind >= 1 && kind <= 5) {
        const auto type = static_cast<eRankingListType>(BiPinManager::RankingTypeOf(kind));
        RankingListDataManager& boards = RankingListDataManager::instance();
        boards.GetServerRankData(type);
        // The fill waits so that the reply to the request just sent can come in first.
        Engine::Ref<BiPin> self = this;
        // The Ref and the board type are passed as parameters, not captured. The lambda is a
        // temporary that is gone once the coroutine suspends, so captures would dangle, while
        // parameters are copied into the coroutine's frame.
        StartRoutine([](Engine::Ref<BiPin> page, eRankingListType board) -> Engine::Routine {
            co_await Engine::Seconds{kFillDelay};
            // Resolved again after the wait, because the page may have been destroyed meanwhile.
            BiPin* p = page.Get();
            if (!p)
                co_return;
            // Whatever the manager holds at this moment is shown. A missing board becomes an empty
            // list, from which Candidates makes placeholders, so the tiers show their
            // requirements.
            RankingData* data = RankingListDataManager::instance().Get(board);
            p->InitShow(data ? data->data() : std::vector<std::shared_ptr<RankingListData>>{});
        }(self, type));
    }
    // These two titles don't depend on the kind. OnClickTitle1 and OnClickTitle2 repeat the ids 26
    // and 27, so a change here must be made there too.
    SetTitle(26, m_title_two.Get());
    SetTitle(27, m_title_four.Get());
    if (Engine::UI::Sprite* four = m_title_four.Get())
        four->transform()->set_localScale({kTitleTwoScale, kTitleTwoScale, kTitleTwoScale});
    Engine::Ref<BiPin> self = this;
    if (Engine::UI::Sprite* two = m_title_two.Get())
        UICommonMethod::SetUiEventListenerClick(two->sceneObject(), [self](Engine::SceneObject*) {
            if (BiPin* page = self.Get())
                page->OnClickTitle1();
        });
    if (Engine::UI::Sprite* four = m_title_four.Get())
        UICommonMethod::SetUiEventListenerClick(four->sceneObject(), [self](Engine::SceneObject*) {
            if (BiPin* page = self.Get())
                page->OnClickTitle2();
        });
}

void BiPin::InitShow(const std::vector<std::shared_ptr<RankingListData>>& board) {
    // Kept in a member because the tiers point into these entries after the call returns.
    _nowSortData = BiPinManager::Candidates(board);
    // Tiers are filled from index 0 upwards, as each takes its player out of the running for the
    // next. A shorter list or an empty Ref is tolerated.
    for (std::size_t i = 0; i < 4 && i < m_bipinList.size(); ++i)
        if (BiPinItem* tier = m_bipinList[i].Get())
            tier->InitData(_nowSortData, i);
}

void BiPin::Hide() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(false);
}

void BiPin::OnClickMoreBtn() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Checked before the competition window is closed, so a player without the ranking function
    // stays where they are.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Ranking_Fun, true))
        return;
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UIOpenServerBiPinActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (UIRankingList* list =
            ui.OpenUI<UIRankingList>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
        list->SetIndexOption(BiPinManager::instance().showType);
}

void BiPin::OnClickDesBtn() {
    UICommonMethod::SetActive(m_roleObj.Get(), true);
    const std::int32_t kind = BiPinManager::instance().showType;
    // An unknown kind still opens the rules panel but leaves the label's text unchanged.
    if (kind >= 1 && kind <= 5)
        SetText(m_ruleLbl, GameHelpers::Language(kRuleTexts[kind - 1]));
}

void BiPin::ClickDesCloseBtn() {
    UICommonMethod::SetActive(m_roleObj.Get(), false);
}

void BiPin::OnClickTitle1() {
    OpenPop([](UICommonPop& pop) { pop.SetItemId(26); });
}

void BiPin::OnClickTitle2() {
    OpenPop([](UICommonPop& pop) { pop.SetItemId(27); });
}
