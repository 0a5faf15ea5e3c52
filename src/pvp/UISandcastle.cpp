/*
 * Draws the guild window's castle tab with its reward rows, and a separate strip of reward icons.
 * The tab reads its state from GuildInfo and the war times from SandCityManager, turns each award
 * value into a row state and passes it with the reward text to a SandcastleItem. Clicks go the
 * other way: a claim goes to GuildInfo, entering the war to SandCityManager. Redraws come from
 * showing the tab, from events and from a per-frame check for a new host reply. Row and slot
 * object names carry numbers that the click handlers parse, so those names are part of the logic.
 */
#include "pvp/UISandcastle.h"

#include "config/TableHelper.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuild.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/SandCityManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

const Engine::ClassInfo<SandcastleItem> SandcastleItem::s_class =
    Engine::ClassInfo<SandcastleItem>("SandcastleItem")
        .Field("drawBtn", &SandcastleItem::drawBtn)
        .Field("getOver", &SandcastleItem::getOver)
        .Field("rewards", &SandcastleItem::rewards)
        .Method("DrawBtnCallBack", &SandcastleItem::DrawBtnCallBack);

const Engine::ClassInfo<UISandcastle> UISandcastle::s_class =
    Engine::ClassInfo<UISandcastle>("UISandcastle")
        .Field("rule_Label", &UISandcastle::rule_Label)
        .Field("now_Label", &UISandcastle::now_Label)
        .Field("nowguild_Label", &UISandcastle::nowguild_Label)
        .Field("appluJoinBtn", &UISandcastle::appluJoinBtn)
        .Field("appluJoinLabelBtn", &UISandcastle::appluJoinLabelBtn)
        .Field("Items", &UISandcastle::Items)
        .Field("m_effect", &UISandcastle::m_effect)
        .Field("ShowGuildPanel", &UISandcastle::ShowGuildPanel)
        .Field("ShowGuildGrid", &UISandcastle::ShowGuildGrid)
        .Field("ShowGuildItem", &UISandcastle::ShowGuildItem)
        .Method("ApplyJoinCallBack", &UISandcastle::ApplyJoinCallBack)
        .Method("ShowGuildCallBack", &UISandcastle::ShowGuildCallBack);

const Engine::ClassInfo<ShaBaKeRewardItem> ShaBaKeRewardItem::s_class =
    Engine::ClassInfo<ShaBaKeRewardItem>("ShaBaKeRewardItem")
        .Field("desc", &ShaBaKeRewardItem::desc)
        .Field("propList", &ShaBaKeRewardItem::propList)
        .Field("grid", &ShaBaKeRewardItem::grid);

namespace {

using UICommon::UICommonMethod;
// Text ids for GameHelpers::Language; the first two are joined into one rules text in OnCreate.
constexpr int kRules = 901109;
constexpr int kRulesMore = 901311;
constexpr int kNobody = 901916;
constexpr int kClosed = 70396;
constexpr int kEnter = 8808138;
constexpr int kNotRunning = 100501011;

std::string Lines(std::string text) {
    // The texts mark a line break with a slash and an n, not with a real escape. In "a/nb" the
    // pair at index 1 becomes one newline, and the search resumes at index 2.
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// The part after the first "_" of a name as a number, or -1.
std::int32_t NumberAfterUnderscore(const std::string& name) {
    const std::size_t at = name.find('_');
    if (at == std::string::npos)
        return -1;
    // A second underscore ends the number. For "reward_3_x" the underscores are at 6 and 8, so one
    // character from index 7 is parsed, giving 3; without a second one the rest of the name is
    // used.
    const std::size_t end = name.find('_', at + 1);
    std::int32_t n = 0;
    return TableHelper::TryParseInt32(
               std::string_view(name).substr(at + 1,
                                             end == std::string::npos ? std::string::npos : end - at - 1),
               n)
               ? n
               : -1;
}

// A row that lacks the label is passed over, so templates may leave out some of these texts.
void Child(Engine::SceneObject* row, std::string_view path, const std::string& text) {
    if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(row, path))
        label->set_text(text);
}

}  // namespace

// --- SandcastleItem ---

void SandcastleItem::OnStart() {
    // All slots share one handler, which tells them apart by the name of the clicked object.
    for (const auto& slot : rewards)
        UICommonMethod::SetUiEventListenerClick(slot.Get(),
                                                [this](Engine::SceneObject* s) { RewardsShowCallBack(s); });
}

void SandcastleItem::SetData(const std::string& text, std::int32_t state) {
    const std::vector<std::string> entries = TableHelper::NormalDecode(text);
    // More entries than slots counts as a config error: the row is left exactly as it was, button
    // and claimed mark included.
    if (rewards.size() < entries.size()) {
        DebugHelper::LogError(DebugTypeEnum::UI, "配置出错");
        return;
    }
    // Kept the same length as the entry list, so items[i] belongs to rewards[i]. Entries not
    // filled below stay null, which the click handler checks for.
    items.assign(entries.size(), nullptr);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Engine::SceneObject* slot = rewards[i].Get();
        // Slots beyond the last entry are hidden: with five slots and three entries, indexes 3 and
        // 4 disappear.
        if (i >= entries.size()) {
            UICommonMethod::SetActive(slot, false);
            continue;
        }
        // Each entry is an item id and a count, so "1001,5" gives item 1001 with the number 5 on
        // its icon.
        const std::vector<std::int32_t> pair = TableHelper::NormalDecodeToInt(entries[i], ',');
        // An entry without its count ends the filling: the remaining slots keep their look.
        if (pair.size() < 2)
            break;
        auto item = std::make_shared<Item>(pair[0]);
        items[i] = item;
        UICommonMethod::SetActive(slot, true);
        UICommonMethod::SetSprite(UICommonMethod::FindComponent<Engine::UI::Sprite>(slot, "icon"),
                                  item->Icon());
        UICommonMethod::SetSprite(UICommonMethod::FindComponent<Engine::UI::Sprite>(slot, "qua"),
                                  GameHelpers::instance().GetQualityIconName(item->Quality()));
        // A count of exactly 1 is shown as no number; clearing the text also removes a number left
        // from an earlier fill.
        Child(slot, "num", pair[1] == 1 ? std::string() : std::to_string(pair[1]));
    }
    Engine::UI::Button* button = drawBtn.Get();
    UICommonMethod::SetActive(button ? button->sceneObject() : nullptr, true);
    if (state == 0) {
        UICommonMethod::SetActive(getOver.Get(), false);
        if (button)
            button->set_isEnabled(true);
        return;
    }
    UICommonMethod::SetActive(button ? button->sceneObject() : nullptr, false);
    // State 2 from RowState lands here and shows the claimed mark in place of the button.
    if (state != 1)
        UICommonMethod::SetActive(getOver.Get(), true);
}

// The award type comes from this row's own object name: a name ending in "_2" sends 2. Zero is a
// valid type; a name without a number gives -1 and nothing is sent.
void SandcastleItem::DrawBtnCallBack() {
    const std::int32_t type = NumberAfterUnderscore(sceneObject()->name());
    if (type >= 0)
        GuildInfo::instance().SendGetShabakeAward(type);
}

void SandcastleItem::RewardsShowCallBack(Engine::SceneObject* sender) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (!sender || sender->name().rfind("reward", 0) != 0)
        return;
    const std::int32_t n = NumberAfterUnderscore(sender->name());
    // Slot names count from 1 and items from 0, so "reward_1" opens items[0]. With three items, 3
    // is accepted while 0 and 4 are rejected. The slots in rewards must be in the order of their
    // numbers for the tip to match the icon.
    if (n < 1 || static_cast<std::size_t>(n - 1) >= items.size() || !items[static_cast<std::size_t>(n - 1)])
        return;
    if (auto* tips = UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, items[static_cast<std::size_t>(n - 1)], false);
}

// --- UISandcastle ---

void UISandcastle::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Guild_ShabakeOpen, this, &UISandcastle::OnShabakeOpen);
    ui.AddEvent(UIEventEnum::Guild_ShabakeChangeLabel, this, &UISandcastle::ChangeApplyJoinLabel);
    if (Engine::UI::Label* label = rule_Label.Get())
        label->set_text(Lines(GameHelpers::Language(kRules) + GameHelpers::Language(kRulesMore)));
    // The listener is on the panel itself, so a click on the applicant list's panel closes it.
    UICommonMethod::SetUiEventListenerClick(ShowGuildPanel.Get(),
                                            [this](Engine::SceneObject*) { CloseShowGuild(); });
    m_LabLeftTime = UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "Left/LeftTimeLab");
    RedDot::ZRedDotMgr::instance().InitRedDot(
        RedDot::ZRedDotMgr::MakeReminder(RedDot::ZRedDotEnum::GuildShabake,
                                         [this](bool show) { OnGuildShabake(show); }),
        this);
}

void UISandcastle::OnStart() {
    UICommonMethod::SetActive(ShowGuildPanel.Get(), false);
}

void UISandcastle::OnDestroy() {
    // If the event manager was torn down first, there are no registrations left to remove.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::Guild_ShabakeOpen, this, &UISandcastle::OnShabakeOpen);
    ui.RemoveEvent(UIEventEnum::Guild_ShabakeChangeLabel, this, &UISandcastle::ChangeApplyJoinLabel);
}

// Serves both as the tab's show call and, through OnShabakeOpen, as the answer to the open event,
// so that event also activates the tab.
void UISandcastle::OnShow() {
    sceneObject()->set_active(true);
    SetData();
}

void UISandcastle::OnHide() {
    sceneObject()->set_active(false);
}

// Off the row's side the result is 1 whatever the award says. On it, award 1 gives 0 (claimable),
// 2 gives 2 (claimed) and any other value gives 1.
std::int32_t UISandcastle::RowState(std::int32_t award, bool onSide) {
    if (!onSide)
        return 1;
    return award == 1 ? 0 : award == 2 ? 2 : 1;
}

void UISandcastle::SetData() {
    ChangeApplyJoinLabel(0);
    const GuildInfo& guild = GuildInfo::instance();
    // Remembers which reply this fill used. OnUpdate refills whenever the two numbers differ, so
    // without this it would refill on every frame.
    m_filledFrom = guild.m_hostReplies;
    // Names chosen by players go in as plain text.
    const auto nameOr = [](const std::string& name) {
        return name.empty() ? GameHelpers::Language(kNobody) : Engine::UI::EscapeMarkup(name);
    };
    if (Engine::UI::Label* label = now_Label.Get())
        label->set_text(nameOr(guild.host_player_name));
    if (Engine::UI::Label* label = nowguild_Label.Get())
        label->set_text(nameOr(guild.host_league_name));
    // The order here must match Items and the table ids, since the same index selects all three.
    // Each entry pairs an award value with the side that may claim it: with m_HostType 2 and
    // loser_award 1, the third row is claimable and the other three are not.
    const struct {
        std::int32_t award, side;
    } rows[] = {{guild.host_player_award, 1},
                {guild.winer_award, 1},
                {guild.loser_award, 2},
                {guild.host_league_daily_award, 1}};
    for (std::size_t r = 0; r < Items.size() && r < std::size(rows); ++r) {
        // Table ids start at 1, so the first row reads id 1 and the fourth reads id 4.
        const SandcastleDef* def =
            SandcastleDefManagerInstance::instance().GetDataByID(static_cast<int>(r) + 1);
        SandcastleItem* item = Items[r].Get();
        if (!def || !item)
            continue;
        // Round type 1 uses the preheat reward column; any other value uses the regular one.
        const std::string text = guild.war_round_type == 1 ? std::string(def->m_preheat_reward.view())
                                                           : std::string(def->m_reward.view());
        item->SetData(text, RowState(rows[r].award, guild.m_HostType == rows[r].side));
    }
}

// The parameter is there for the event's signature and is ignored; the state is always read from
// GuildInfo, which is why SetData can pass 0.
void UISandcastle::ChangeApplyJoinLabel(std::int32_t) {
    const std::int32_t st = GuildInfo::instance().m_ActivityState;
    // A value outside 0 to 2 leaves label, button and effect as they were. Of the known states 0
    // is closed, and 1 and 2 both count as open.
    if (st != 0 && st != 1 && st != 2)
        return;
    const bool open = st != 0;
    if (Engine::UI::Label* label = appluJoinLabelBtn.Get())
        label->set_text(GameHelpers::Language(open ? kEnter : kClosed));
    if (Engine::UI::Button* button = appluJoinBtn.Get())
        button->set_isEnabled(open);
    UICommonMethod::SetActive(m_effect.Get(), open);
}

void UISandcastle::ApplyJoinCallBack() {
    UIManager::instance().CloseUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal);
    SandCityManager::instance().RequestEnterSandCity();
}

void UISandcastle::ShowGuild() {
    GuildInfo& guild = GuildInfo::instance();
    // The rows are rebuilt only when the flag says the applicant list has changed; otherwise the
    // panel reopens with the rows it already has.
    if (guild.m_RefApplyList) {
        // Rows are reused between fills, so all are hidden first. If the list shrinks from five
        // guilds to three, the last two rows simply stay hidden.
        for (const auto& row : ShowGuildLists)
            UICommonMethod::SetActive(row.Get(), false);
        Engine::SceneObject* templ = ShowGuildItem.Get();
        Engine::UI::Grid* grid = ShowGuildGrid.Get();
        for (std::size_t i = 0; i < guild.m_ShabakeApplyList.size(); ++i) {
            const auto& g = guild.m_ShabakeApplyList[i];
            Engine::SceneObject* row = i < ShowGuildLists.size() ? ShowGuildLists[i].Get() : nullptr;
            // The pool grows one row at a time at index i, so row i always belongs to applicant i.
            // Without a template or grid no row can be made, and the loop ends.
            if (i >= ShowGuildLists.size()) {
                if (!templ || !grid)
                    break;
                row = UICommonMethod::CreateNewObj(templ);
                row->transform()->SetParent(grid->transform(), false);
                row->transform()->set_localScale(Engine::Vector3(1, 1, 1));
                row->transform()->set_localPosition(Engine::Vector3(0, 0, 0));
                ShowGuildLists.emplace_back(row);
            }
            if (!row || !g)
                continue;
            UICommonMethod::SetActive(row, true);
            Child(row, "guildnum", std::to_string(g->count()) + "/" + std::to_string(g->max_count()));
            Child(row, "guildfight", std::to_string(g->fight()));
            Child(row, "guildlevel", std::to_string(g->level()));
            Child(row, "guildname", Engine::UI::EscapeMarkup(g->name()));
        }
        // Asks the grid to lay itself out again, since the number of visible rows may have
        // changed.
        if (grid)
            grid->set_repositionNow(true);
        guild.m_RefApplyList = false;
    }
    UICommonMethod::SetActive(ShowGuildPanel.Get(), true);
}

void UISandcastle::CloseShowGuild() {
    UICommonMethod::SetActive(ShowGuildPanel.Get(), false);
}

void UISandcastle::OnGuildShabake(bool show) {
    Engine::UI::Button* button = appluJoinBtn.Get();
    if (!button)
        return;
    // Looks up the dot under the join button on each call, so a layout without a Reminder object
    // just shows none.
    if (Engine::SceneObject* dot = UICommonMethod::FindGameObject(button->sceneObject(), "Reminder"))
        dot->set_active(show);
}

void UISandcastle::OnUpdate() {
    // The tab asks for the host when it is chosen and shows at once what it had: the answer that
    // comes while it is shown fills the names and rows (a reward just claimable shows its button).
    if (GuildInfo::instance().m_hostReplies != m_filledFrom)
        SetData();
    timer += Engine::Time::delta();
    // The part below runs about once a second, unlike the reply check above, which runs every
    // frame. The timer starts at 1, so the first frame with any elapsed time already gets through.
    if (timer <= 1)
        return;
    timer = 0;
    const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
    const SandCityManager& war = SandCityManager::instance();
    // Both limits are exclusive: for a war from 1000 to 2000, a time of 1500 counts as running,
    // while 1000 and 2000 do not.
    const bool running =
        war.sandcityStartTime.milliseconds() < now && war.sandcityEndTime.milliseconds() > now;
    Engine::UI::Label* left = m_LabLeftTime.Get();
    if (left && !running)
        left->set_text(GameHelpers::Language(kNotRunning));
    // The notice and the join button take turns: one is visible outside the war, the other during
    // it. This sets visibility only; whether the button can be pressed comes from
    // ChangeApplyJoinLabel and the activity state.
    UICommonMethod::SetActive(left ? left->sceneObject() : nullptr, !running);
    Engine::UI::Button* button = appluJoinBtn.Get();
    UICommonMethod::SetActive(button ? button->sceneObject() : nullptr, running);
}

// --- ShaBaKeRewardItem ---

void ShaBaKeRewardItem::Init(const std::vector<PropData>& datas) {
    dataList = datas;
    // Called before the loop so that propList can be brought up to the number of items; the loop
    // then runs over the widgets, not the data.
    GameHelpers::Constitute(propList, static_cast<int>(datas.size()), false);
    for (std::size_t i = 0; i < propList.size(); ++i)
        if (Prop* prop = propList[i].Get()) {
            // Surplus widgets from a longer earlier list are reset: with five widgets and three
            // items, indexes 3 and 4 are cleared.
            if (i < datas.size())
                prop->Set(datas[i]);
            else
                prop->Reset();
        }
    if (Engine::UI::Grid* g = grid.Get())
        g->set_repositionNow(true);
}
