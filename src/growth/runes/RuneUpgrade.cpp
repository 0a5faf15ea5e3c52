/*
 * Runs two panels of the rune page: one upgrades the selected rune, the other shows the best runes
 * related to it. Both start from RuneStoneManager's SelectedStone when enabled, hide the parts of
 * the page beneath them and bring those back when disabled. A tap on upgrade passes the wait time
 * and the cost checks before SendUpgrade; the server's answer moves SelectedStone and raises
 * RunestoneLvUp, which redraws the upgrade panel. The arrows change just what is displayed, kept
 * in showIndex, and leave the selection alone.
 */
#include "growth/runes/RuneUpgrade.h"

#include <initializer_list>
#include <string>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/FourImagesRefining.h"
#include "core/TrackEventManager.h"
#include "growth/runes/RuneProcessers.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/runes/RuneTexts.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// These two fields are registered by name; OnCreate looks up the other widgets by their path below
// the panel, so renaming an object there means changing its path here.
const Engine::ClassInfo<RuneUpgrade> RuneUpgrade::s_class =
    Engine::ClassInfo<RuneUpgrade>("RuneUpgrade")
        .Field("m_stars", &RuneUpgrade::m_stars)
        .Field("m_showcase", &RuneUpgrade::m_showcase);
const Engine::ClassInfo<RuneInfoPanel> RuneInfoPanel::s_class =
    Engine::ClassInfo<RuneInfoPanel>("RuneInfoPanel");

namespace {

// Ids under which a rune's cost text lists its amounts. Refresh and upgradeCallBack compare them
// with the player's normal essence, superior essence and bound coins.
constexpr std::int32_t kNormal = 80000021, kSuperior = 80000022, kCoin = 80000001;
const Engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

template <class T>
Engine::Ref<T> Find(Engine::Transform* root, std::string_view path) {
    // A path that leads nowhere gives an empty Ref instead of failing, and SetColor and OnClick
    // below skip such a Ref.
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<T>(t ? t->sceneObject()->GetComponent<T>() : nullptr);
}
Engine::Ref<Engine::SceneObject> FindObj(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<Engine::SceneObject>(t ? t->sceneObject() : nullptr);
}
using WidgetSet::SetText;
void SetColor(const Engine::Ref<Engine::UI::Label>& label, const Engine::Color& color) {
    if (Engine::UI::Label* l = label.Get())
        l->set_color(color);
}
using WidgetSet::SetSprite;
using WidgetSet::Show;
template <class C>
void OnClick(const Engine::Ref<Engine::SceneObject>& obj, C* owner, void (C::*method)()) {
    Engine::SceneObject* o = obj.Get();
    if (!o)
        return;
    // The handler keeps a Ref and resolves it at the time of the click, so a click that comes when
    // the owner is gone does nothing.
    Engine::Ref<C> self(owner);
    Engine::UI::EventListener::Get(o)->onClick = [self, method](Engine::SceneObject*) {
        if (C* c = self.Get())
            (c->*method)();
    };
}
// Binds a fixed argument to the click, which lets the left and right arrows share one method.
template <class C>
void OnClick(const Engine::Ref<Engine::SceneObject>& obj, C* owner, void (C::*method)(bool), bool arg) {
    Engine::SceneObject* o = obj.Get();
    if (!o)
        return;
    Engine::Ref<C> self(owner);
    Engine::UI::EventListener::Get(o)->onClick = [self, method, arg](Engine::SceneObject*) {
        if (C* c = self.Get())
            (c->*method)(arg);
    };
}
const Soul_infoDef* Row(std::int32_t id) {
    // Id 0 stands for "no rune", as at either end of a chain, and skips the table lookup.
    return id == 0 ? nullptr : Soul_infoDefManagerInstance::instance().GetDataByID(id);
}
std::string StageMark(std::int32_t stage) {
    // The 0 before the placeholder is literal: stage 3 gives "ui_common_wing_mark_03".
    return Format("ui_common_wing_mark_0{0}", stage);
}
std::int64_t Need(const std::map<std::int32_t, std::int64_t>& cost, std::int32_t id) {
    // An id the cost text does not list costs 0, so the rune can be upgraded without that
    // currency.
    const auto it = cost.find(id);
    return it == cost.end() ? 0 : it->second;
}

// A panel drawn over part of the rune page hides what lies beneath it while it shows: nothing
// there is half seen through it, and a tap on the panel's empty face reaches nothing below. The
// page's own close goes too: the panel's close is the one 关闭 a player reads while it is up.
// Only what was shown is hidden, and only that is shown again.
void Cover(Engine::Transform* panel, std::initializer_list<const char*> beneath,
           std::vector<Engine::Ref<Engine::SceneObject>>& covered) {
    // The paths start at the panel's parent, so the panel must stay a direct child of the page.
    Engine::Transform* page = panel ? panel->parent() : nullptr;
    for (const char* path : beneath)
        if (Engine::Transform* t = page ? page->Find(path) : nullptr)
            if (t->sceneObject()->active()) {
                // With both panels open, the upgrade panel has already hidden the page's close.
                // The info panel finds it inactive and does not record it, so closing the info
                // panel leaves it hidden until the upgrade panel goes too.
                t->sceneObject()->set_active(false);
                covered.emplace_back(t->sceneObject());
            }
}

void Uncover(std::vector<Engine::Ref<Engine::SceneObject>>& covered) {
    for (const auto& o : covered)
        if (Engine::SceneObject* obj = o.Get())
            obj->set_active(true);
    // Emptied so that a later Uncover does not show objects again that something else has hidden
    // since.
    covered.clear();
}

}  // namespace

void RuneUpgrade::OnCreate() {
    // The wait between upgrades counts from here at first, so a tap right after the panel is
    // created is held back as well.
    startTime = GameHelpers::DTServerTime();
    // The table gives milliseconds and the panel counts in seconds: 500 becomes 0.5.
    upgradeInterval = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::CimeliaLvUpCDTime)) / 1000.0f;
    Engine::Transform* t = transform();
    title = Find<Engine::UI::Label>(t, "Frame/Title");
    close = FindObj(t, "Frame/Close");
    arrowL = FindObj(t, "Frame/Left/ArrowL");
    arrowR = FindObj(t, "Frame/Left/ArrowR");
    m_bg = Find<Engine::UI::Sprite>(t, "Frame/Content/Rune/bg");
    m_name = Find<Engine::UI::Label>(t, "Frame/Content/Rune/name");
    m_level = Find<Engine::UI::Sprite>(t, "Frame/Content/Rune/Level");
    m_upgrade = FindObj(t, "LevelUp/Upgrade");
    m_upgradeLabel = Find<Engine::UI::Label>(t, "LevelUp/Upgrade/Label");
    m_checkInfo = FindObj(t, "LevelUp/Check");
    m_fullMark = FindObj(t, "LevelUp/Full");
    title2 = FindObj(t, "LevelUp/Cost");
    costNormal = Find<Engine::UI::Label>(t, "LevelUp/Cost/Normal/Num");
    costSuperior = Find<Engine::UI::Label>(t, "LevelUp/Cost/Superior/Num");
    costGold = Find<Engine::UI::Label>(t, "LevelUp/Cost/Gold/Num");
    ownNormal = Find<Engine::UI::Label>(t, "LevelUp/Cost/Normal/Own");
    ownSuperior = Find<Engine::UI::Label>(t, "LevelUp/Cost/Superior/Own");
    ownGold = Find<Engine::UI::Label>(t, "LevelUp/Cost/Gold/Own");
    currentLabel = Find<Engine::UI::Label>(t, "Infos/Current");
    nextLabel = Find<Engine::UI::Label>(t, "Infos/Next");
    attrLabel = Find<Engine::UI::Label>(t, "Infos/Current/Label");
    currentAttr = Find<Engine::UI::Label>(t, "Infos/Current/Label/Value1");
    nextAttr = Find<Engine::UI::Label>(t, "Infos/Next/Value2");
    SetText(title, GameHelpers::Language(302000008));
    SetText(currentLabel, GameHelpers::Language(302002007));
    SetText(nextLabel, GameHelpers::Language(302002008));
    showIndex = RuneStoneManager::instance().SelectedStone;
    Show(m_upgrade, showIndex != 0);
    Show(m_fullMark, showIndex == 0);
    Engine::Ref<RuneUpgrade> self(this);
    if (Engine::SceneObject* c = close.Get())
        Engine::UI::EventListener::Get(c)->onClick = [self](Engine::SceneObject*) {
            if (RuneUpgrade* panel = self.Get())
                panel->sceneObject()->set_active(false);
        };
    OnClick(m_upgrade, this, &RuneUpgrade::upgradeCallBack);
    OnClick(m_checkInfo, this, &RuneUpgrade::checkInfoCallBack);
    OnClick(arrowL, this, &RuneUpgrade::Browse, false);
    OnClick(arrowR, this, &RuneUpgrade::Browse, true);
    // Stays subscribed from creation to destruction, also while the panel is hidden. By the time
    // the event comes, the manager has already moved SelectedStone, so Refresh draws the new rune.
    UIEM::instance().AddEvent<>(UIEventEnum::RunestoneLvUp, this, nullptr, [this] { Refresh(); });
}

void RuneUpgrade::OnEnable() {
    Cover(transform(), {"Main/Runes/Circle", "Main/Background/Close"}, m_covered);
    Refresh();
}

void RuneUpgrade::OnDisable() {
    Uncover(m_covered);
}

void RuneUpgrade::OnDestroy() {
    // The handler holds a plain `this`, so it has to be removed before the panel is gone.
    UIEM::instance().RemoveEvent<>(UIEventEnum::RunestoneLvUp, this, nullptr);
}

// Draws name, stars, icon and stage of one rune, for Refresh as well as for browsing. Costs and
// attributes are not touched and stay those of the selected rune. An unknown id leaves the display
// as it was.
void RuneUpgrade::showRune(std::int32_t index) {
    const Soul_infoDef* row = Row(index);
    if (!row)
        return;
    SetText(m_name, GameHelpers::Language(row->m_language));
    for (std::size_t k = 0; k < m_stars.size(); ++k) {
        SetSprite(m_stars[k], Star_Blak);
        // k counts from 0 and stars from 1, so a rune of 3 stars lights the sprites 0, 1 and 2 and
        // leaves the others dark.
        if (row->m_star >= static_cast<std::int32_t>(k + 1))
            SetSprite(m_stars[k], Star_Bor);
    }
    SetSprite(m_bg, row->m_icon);
    SetSprite(m_level, StageMark(row->m_stage));
    // Browse takes its next step from here, so this must name the rune now on display.
    showIndex = index;
    Show(arrowL, row->m_pre_id != 0);
    Show(arrowR, row->m_next_id != 0);
}

void RuneUpgrade::Browse(bool right) {
    const Soul_infoDef* row = Row(showIndex);
    if (!row)
        return;
    const std::int32_t to = right ? row->m_next_id : row->m_pre_id;
    // At an end of the chain the id is 0 and the display stays where it is.
    if (to != 0)
        showRune(to);
}

// Redraws the panel for the selected rune and rebuilds `cost`, which upgradeCallBack checks
// against. It runs on opening, after a successful upgrade and after a request is sent. Without a
// selected or known rune it stops once the balances are written, with an empty cost.
void RuneUpgrade::Refresh() {
    const PlayerData& player = GameHelpers::playerData();
    const GameHelpers& helpers = GameHelpers::instance();
    SetText(ownNormal, helpers.ShowNumWithUnit(player.m_normalEssence));
    SetText(ownSuperior, helpers.ShowNumWithUnit(player.m_superiorEssence));
    SetText(ownGold, helpers.ShowNumWithUnit(player.m_bindCoin));
    // Costs of an earlier rune never linger on this one.
    cost.clear();
    consume.clear();
    const std::int32_t selected = RuneStoneManager::instance().SelectedStone;
    if (selected == 0)
        return;
    def = Row(selected);
    if (!def)
        return;
    // Also brings the display back to the selected rune after browsing.
    showRune(selected);
    // Set for a rune that can still grow; the last block turns both around when there is no next
    // rune.
    Show(m_fullMark, false);
    Show(m_upgrade, true);
    nextDef = Row(def->m_next_id);
    if (!def->m_consume.empty()) {
        consume = TableHelper::NormalDecode(def->m_consume);
        RuneTexts::ParseCost(def->m_consume, cost);
    }
    // A rune without a next one gets its cost lines from the last block instead.
    if (def->m_next_id != 0) {
        const std::pair<const Engine::Ref<Engine::UI::Label>*, std::pair<std::int32_t, std::int64_t>>
            lines[] = {{&costNormal, {kNormal, player.m_normalEssence}},
                       {&costSuperior, {kSuperior, player.m_superiorEssence}},
                       {&costGold, {kCoin, static_cast<std::int64_t>(player.m_bindCoin)}}};
        const Engine::Ref<Engine::UI::Label>* owns[] = {&ownNormal, &ownSuperior, &ownGold};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::int64_t need = Need(cost, lines[i].second.first);
            SetText(*lines[i].first, helpers.ShowNumWithUnit(need));
            // Red needs strictly more than the player owns: a need of 300 is green with 300 owned
            // and red with 299. The checks before sending compare the same way.
            SetColor(*owns[i], need > lines[i].second.second ? kRed : kGreen);
        }
    }
    const RuneTexts::AttrLine now = RuneTexts::Attribute(*def, true);
    if (!now.label.empty()) {
        SetText(attrLabel, now.label);
        SetText(currentAttr, now.value);
    }
    if (def->m_next_id != 0 && nextDef) {
        const RuneTexts::AttrLine next = RuneTexts::Attribute(*nextDef, true);
        if (!next.label.empty()) {
            SetText(nextAttr, next.value);
            SetColor(nextAttr, kGreen);
        }
        // The caption depends on whether the next rune keeps the stage or enters another one.
        SetText(m_upgradeLabel,
                GameHelpers::Language(def->m_stage == nextDef->m_stage ? 302001005 : 302001006));
    }
    // The end of the chain: zero costs, a fixed text in place of the next value, and the full mark
    // where the upgrade button was.
    if (def->m_next_id == 0) {
        for (const auto* label : {&costNormal, &costSuperior, &costGold}) {
            SetText(*label, "0");
            SetColor(*label, Engine::Color::White());
        }
        SetText(nextAttr, GameHelpers::Language(302002010));
        SetColor(nextAttr, Engine::Color::White());
        Show(m_fullMark, true);
        Show(m_upgrade, false);
    }
}

void RuneUpgrade::upgradeCallBack() {
    RuneStoneManager& runes = RuneStoneManager::instance();
    if (runes.SelectedStone == 0)
        return;
    const DateTime now = GameHelpers::DTServerTime();
    // The difference is in milliseconds: a tap 300 after the last one gives 0.3, which an interval
    // of 0.5 refuses.
    const double since = static_cast<double>(now.milliseconds() - startTime.milliseconds()) / 1000.0;
    if (since < upgradeInterval) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(21125000));
        return;
    }
    // Set before the cost checks, so a tap that ends in a shortage dialog starts the wait too,
    // while a tap refused for coming too early does not prolong it.
    startTime = now;
    const PlayerData& player = GameHelpers::playerData();
    // Uses the costs of the last Refresh. The checks stop at the first shortage, so a player short
    // of both essences is told of the superior one.
    if (Need(cost, kSuperior) > player.m_superiorEssence) {
        RuneDialogs::ShowEssenceShortage(302002003, "5");
        return;
    }
    if (Need(cost, kNormal) > player.m_normalEssence) {
        RuneDialogs::ShowEssenceShortage(302002002, "5");
        return;
    }
    if (Need(cost, kCoin) > static_cast<std::int64_t>(player.m_bindCoin)) {
        UIHelper::QuickToBuy(
            GameHelpers::GetConstInt(eConstDefine::CoinSupplement),
            Format(GameHelpers::GetLanguageString(300001008), GameHelpers::Language(80000001)),
            static_cast<std::int32_t>(Need(cost, kCoin)), player.m_bindCoin);
        return;
    }
    // The request goes by the manager's selected slot and type, not by the rune that the arrows
    // brought on display.
    runes.SendUpgrade();
    const Engine::UI::Label* name = m_name.Get();
    TrackEM::instance().OnEvent(TrackEventEnum::AssetChange,
                                (name ? name->text() : std::string()) + GameHelpers::Language(1011744), 1,
                                static_cast<float>(Need(cost, kCoin)), AssetType::Coin);
    // The selection has not moved yet, so this still draws the rune before the upgrade; the new
    // one comes with RunestoneLvUp.
    Refresh();
}

void RuneUpgrade::checkInfoCallBack() {
    Show(m_showcase, true);
}

// Sets up widgets, fixed titles and clicks; the rune itself is filled in by OnEnable, so it
// follows the selection at each opening.
void RuneInfoPanel::OnCreate() {
    Engine::Transform* t = transform();
    m_title = Find<Engine::UI::Label>(t, "Frame/title");
    m_close = FindObj(t, "Frame/Close");
    arrowL = FindObj(t, "Frame/Left/ArrowL");
    arrowR = FindObj(t, "Frame/Left/ArrowR");
    m_bg = Find<Engine::UI::Sprite>(t, "Frame/Content/Rune/bg");
    m_name = Find<Engine::UI::Label>(t, "Frame/Content/Rune/name");
    m_level = Find<Engine::UI::Sprite>(t, "Frame/Content/Rune/Level");
    m_fightNum = Find<Engine::UI::Label>(t, "Attribute/Fighting/Num");
    m_attr = Find<Engine::UI::Label>(t, "Attribute/Attr");
    m_attrNum = Find<Engine::UI::Label>(t, "Attribute/Attr/Value");
    m_upgradeTitle = Find<Engine::UI::Label>(t, "Upgrade");
    m_upgradeCon = Find<Engine::UI::Label>(t, "Upgrade/Label");
    SetText(m_title, GameHelpers::Language(302000007));
    SetText(m_upgradeTitle, GameHelpers::Language(302002001));
    Engine::Ref<RuneInfoPanel> self(this);
    if (Engine::SceneObject* c = m_close.Get())
        Engine::UI::EventListener::Get(c)->onClick = [self](Engine::SceneObject*) {
            if (RuneInfoPanel* panel = self.Get())
                panel->sceneObject()->set_active(false);
        };
    OnClick(arrowL, this, &RuneInfoPanel::Page, false);
    OnClick(arrowR, this, &RuneInfoPanel::Page, true);
}

void RuneInfoPanel::OnDisable() {
    Uncover(m_covered);
}

void RuneInfoPanel::OnEnable() {
    // The first three paths are parts of the upgrade panel, named one by one.
    Cover(transform(), {"Leveling/Frame", "Leveling/Infos", "Leveling/LevelUp", "Main/Background/Close"},
          m_covered);
    const Soul_infoDef* selected = Row(RuneStoneManager::instance().SelectedStone);
    if (!selected)
        return;
    def = selected;
    // The selected row is needed for its m_best_id; showRune then puts the best rune's row into
    // `def`, which the texts below read. A best id of 0 leaves the earlier texts in place.
    showIndex = def->m_best_id;
    if (showIndex == 0)
        return;
    showRune(showIndex);
    if (!def)
        return;
    SetText(m_upgradeCon, def->m_description);
    SetText(m_fightNum, std::to_string(def->m_fight));
    const RuneTexts::AttrLine line = RuneTexts::Attribute(*def, false);
    if (!line.label.empty()) {
        SetText(m_attr, line.label);
        SetText(m_attrNum, line.value);
    }
}

void RuneInfoPanel::showRune(std::int32_t index) {
    const Soul_infoDef* row = Row(index);
    if (!row)
        return;
    // Set after the row is known to exist, so an unknown id keeps both the old row and the old
    // display.
    def = row;
    SetText(m_name, GameHelpers::Language(row->m_language));
    SetSprite(m_level, StageMark(row->m_stage));
    showIndex = index;
    SetSprite(m_bg, row->m_icon);
    const RuneTexts::AttrLine line = RuneTexts::Attribute(*row, false);
    if (!line.label.empty()) {
        SetText(m_attr, line.label);
        SetText(m_attrNum, line.value);
    }
    // The arrows follow the chain of best runes, not the step-by-step chain the upgrade panel
    // browses.
    Show(arrowL, row->m_pre_best_id != 0);
    Show(arrowR, row->m_next_best_id != 0);
}

void RuneInfoPanel::Page(bool right) {
    if (RuneStoneManager::instance().SelectedStone == 0)
        return;
    const Soul_infoDef* row = Row(showIndex);
    if (!row)
        return;
    const std::int32_t to = right ? row->m_next_best_id : row->m_pre_best_id;
    // At an end of the chain showIndex stays, and the call below draws the same rune again.
    if (to != 0)
        showIndex = to;
    showRune(showIndex);
}
