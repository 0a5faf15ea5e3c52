/*
 * Shows one guild copy at a time, with its monster, cost, rewards and start button, and lets the
 * player page between copies. Show subscribes, asks the server, picks a copy and calls Open, which
 * looks up its row and hands it to SetData; the arrows change mCurrentbossid and call Open again.
 * SetData records the row in GuildInfo's m_currentDef, which UpdateState and BeginCallBack read
 * back. The subscription lasts until OnDestroy, so events are handled on a hidden page too.
 */
#include "guild/UICopyFace.h"

#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "growth/wings/UIWingMgr.h"
#include "guild/GuildFaceParts.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WindowFigure.h"
#include "items/model/Item.h"
#include "items/model/eItemType.h"
#include "items/tips/UIWingGoodsTips.h"
#include "platform/BoxCollider.h"
#include "platform/FieldCodec.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UICopyFace> UICopyFace::s_class =
    Engine::ClassInfo<UICopyFace>("UICopyFace")
        .Field("LevelValue", &UICopyFace::LevelValue)
        .Field("NameValue", &UICopyFace::NameValue)
        .Field("FightValue", &UICopyFace::FightValue)
        .Field("CoinValue", &UICopyFace::CoinValue)
        .Field("BeginBtnLabel", &UICopyFace::BeginBtnLabel)
        .Field("RuleLabel", &UICopyFace::RuleLabel)
        .Field("OpenLevel", &UICopyFace::OpenLevel)
        .Field("ModelPos", &UICopyFace::ModelPos)
        .Field("BeginBtn", &UICopyFace::BeginBtn)
        .Field("Rule", &UICopyFace::Rule)
        .Field("RuleTips", &UICopyFace::RuleTips)
        .Field("Coin", &UICopyFace::Coin)
        .Field("CoinSprite", &UICopyFace::CoinSprite)
        .Field("Kill", &UICopyFace::Kill)
        .Field("leftBtn", &UICopyFace::leftBtn)
        .Field("rightBtn", &UICopyFace::rightBtn)
        .Field("Rewards", &UICopyFace::Rewards)
        .Method("LeftBtnOnClick", &UICopyFace::LeftBtnOnClick)
        .Method("RightBtnOnClick", &UICopyFace::RightBtnOnClick)
        .Method("CloseRuleTipsCallBack", &UICopyFace::CloseRuleTipsCallBack);

namespace {

constexpr int kUiLayer = 5;

// Without the global table this is 0, which hides the right arrow and makes RightBtnOnClick return
// at once.
std::int32_t MaxLevel() {
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    return global ? global->m_guild_max_level : 0;
}

using FloatingText::Tip;

using HintWindow::CloseHint;

}  // namespace

// Reached from both OnShow and OnStart, whichever comes first; the flag keeps the events from
// being registered twice.
void UICopyFace::Subscribe() {
    if (m_subscribed)
        return;
    UIEM::instance().AddEvent(UIEventEnum::Guild_CopyOpen, this, &UICopyFace::Open);
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::Guild_CopyUpdateState, this, nullptr,
                                            [this](std::int32_t id) { UpdateState(id); });
    m_subscribed = true;
}

void UICopyFace::OnStart() {
    Subscribe();
    for (const auto& slot : Rewards)
        UICommonMethod::SetUiEventListenerClick(
            slot.Get(), [this](Engine::SceneObject* sender) { RewardItemCallBack(sender); });
    UICommonMethod::SetUiEventListenerClick(Rule.Get(),
                                            [this](Engine::SceneObject* sender) { RuleCallBack(sender); });
    UICommonMethod::SetUiEventListenerClick(BeginBtn.Get(),
                                            [this](Engine::SceneObject* sender) { BeginCallBack(sender); });
}

// Clears the page's own active flag too, so a page disabled through a parent needs OnShow to come
// back.
void UICopyFace::OnDisable() {
    sceneObject()->set_active(false);
}

void UICopyFace::OnDestroy() {
    // A paging timer may still be pending when the page goes, so it is taken out first, whether or
    // not the event manager still exists.
    if (m_show && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_show);
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_CopyOpen, this, &UICopyFace::Open);
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::Guild_CopyUpdateState, this, nullptr);
}

// OnShow has to come before Open, since it sets the mCurrentbossid that Open looks up.
void UICopyFace::Show() {
    BossCollection::Show();
    OnShow();
    Open();
}

void UICopyFace::Hide() {
    if (!sceneObject()->activeInHierarchy())
        return;
    BossCollection::Hide();
    OnHide();
}

void UICopyFace::OnShow() {
    // Heard before it is asked: the answer may come before the page's first frame starts it.
    Subscribe();
    GuildInfo::instance().SendOpenCopyLeagueMsg();
    sceneObject()->set_active(true);
    mCurrentbossid = GuildInfo::instance().GetCurrentCopyFaceIndex();
}

void UICopyFace::OnHide() {
    sceneObject()->set_active(false);
}

// An id with no row leaves the page as it was, since SetData returns on null; the rules panel is
// closed either way.
void UICopyFace::Open() {
    SetData(LeagueDefManagerInstance::instance().GetDataByID(mCurrentbossid));
    CloseRuleTipsCallBack();
}

// Other copies need no redraw: their state is read from m_copyInfo when the player pages to them.
void UICopyFace::UpdateState(std::int32_t id) {
    const LeagueDef* shown = GuildInfo::instance().m_currentDef;
    if (shown && shown->m_id == id)
        SetData(LeagueDefManagerInstance::instance().GetDataByID(id));
}

// Redraws the page from one row. The id is stored before ShowLeftRigtBtn runs because the arrows'
// visibility is worked out from it.
void UICopyFace::SetData(const LeagueDef* def) {
    if (!def)
        return;
    GuildInfo& guild = GuildInfo::instance();
    guild.m_currentDef = def;
    mCurrentbossid = def->m_id;
    ShowLeftRigtBtn();
    mRewardsItem.clear();
    UICommonMethod::SetLabel(NameValue.Get(), GameHelpers::Language(def->m_copy_monster_name));
    UICommonMethod::SetLabel(LevelValue.Get(), std::to_string(def->m_copy_monster_level));
    Engine::UI::Button* begin = BeginBtn ? BeginBtn->GetComponent<Engine::UI::Button>() : nullptr;
    // The copy's id doubles as the guild level it needs. A level 3 guild looking at copy 4 gets
    // the OpenLevel text with 4 in it, no cost and a disabled start button; at level 4 the cost
    // appears and the button is enabled.
    const bool reachable = guild.m_level >= def->m_id;
    UICommonMethod::SetActive(Coin.Get(), reachable, true);
    UICommonMethod::SetActive(CoinSprite.Get(), reachable, true);
    if (Engine::UI::Label* coin = CoinValue.Get())
        coin->sceneObject()->set_active(reachable);
    UICommonMethod::SetActive(OpenLevel.Get(), !reachable);
    if (!reachable) {
        UICommonMethod::SetLabel(OpenLevel.Get(), Format(GameHelpers::Language(900252), def->m_id));
    } else if (Engine::UI::Label* coin = CoinValue.Get()) {
        coin->set_text(std::to_string(def->m_copy_needcoin));
        // A light red: pure red does not read on the guild's dark face.
        coin->set_color(guild.m_fund < def->m_copy_needcoin ? Engine::Color{1, 0.5f, 0.5f, 1}
                                                            : Engine::Color::White());
    }
    if (begin) {
        begin->SetState(reachable ? Engine::UI::Button::State::Normal : Engine::UI::Button::State::Disabled);
        begin->set_isEnabled(reachable);
    }
    UICommonMethod::SetLabel(FightValue.Get(), std::to_string(def->m_copy_fight));
    UICommonMethod::SetActive(Kill.Get(), false, true);
    const auto state = guild.m_copyInfo.find(def->m_id);
    // The starting text depends on whether the player leads the guild. State 0 keeps it, state 1
    // replaces it, and any other state replaces it and shows the Kill mark.
    int label = guild.checkLeagueLeader() ? 60103 : 900250;
    if (state != guild.m_copyInfo.end()) {
        currentState = state->second;
        if (currentState == 1) {
            label = 900228;
        } else if (currentState != 0) {
            UICommonMethod::SetActive(Kill.Get(), true, true);
            label = 900251;
        }
    }
    UICommonMethod::SetLabel(BeginBtnLabel.Get(), GameHelpers::Language(label));
    const std::vector<std::string> entries = GameHelpers::NormalDecode(def->m_copy_reward.view());
    // Entries past the number of slots are dropped. "1001,5" becomes an Item of id 1001 and count
    // 5; an entry with fewer than two parts, or whose first two are not numbers, is skipped.
    for (std::size_t i = 0; i < entries.size() && i < Rewards.size(); ++i) {
        const auto parts = Engine::text::Split(entries[i], ',');
        std::int32_t id = 0, count = 0;
        if (parts.size() < 2 || !TableHelper::TryParseInt32(parts[0], id) ||
            !TableHelper::TryParseInt32(parts[1], count))
            continue;
        auto item = std::make_shared<Item>(id, count);
        mRewardsItem.push_back(item);
        GuildFaceParts::FillPrize(Rewards[i].Get(), *item, true);
    }
    // A copy without a monster model shows none rather than asking for a nameless path.
    if (GuildModelPos* anchor = ModelPos.Get(); anchor && !def->m_copy_monster_modelname.empty()) {
        // The anchor carries the row's scale while CreateAction sets the model itself to 1, so the
        // size is applied once.
        const float s = static_cast<float>(def->m_copy_monster_scale);
        Engine::Transform* t = anchor->transform();
        t->set_localScale({s, s, s});
        // The previous monster goes before the next one loads, or paging would pile models up
        // under the anchor.
        if (t->childCount() > 0)
            Engine::Destroy(t->GetChild(0)->sceneObject());
        // The model can arrive after the page is destroyed, so the callback holds a Ref and tests
        // it. The name is captured by value and stays that of the copy that was asked for.
        Engine::Ref<UICopyFace> self(this);
        anchor->InitResource(std::string(def->m_copy_monster_modelname),
                             [self, name = GameHelpers::Language(def->m_copy_monster_name)](
                                 bool ok, Engine::SceneObject* obj) {
                                 if (UICopyFace* face = self.Get()) {
                                     face->CreateAction(ok, obj);
                                     if (ok && obj)
                                         WindowFigure::Show(obj, Engine::UnitMarker::Kind::Monster, name);
                                 }
                             });
    }
}

void UICopyFace::CreateAction(bool ok, Engine::SceneObject* obj) {
    if (!ok || !obj)
        return;
    obj->transform()->set_localScale({1, 1, 1});
    if (GuildModelPos* anchor = ModelPos.Get())
        UICommonMethod::SetLayer(anchor->sceneObject(), kUiLayer);
    // Both rim settings are zeroed on the first skinned mesh found; a model without one is left as
    // it loaded.
    if (Engine::SkinnedMeshRenderer* skin = obj->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
        skin->material().SetFloat("_RimPower", 0);
        skin->material().SetFloat("_RimIntensity", 0);
        skin->material().set_renderQueue(2000);
    }
}

// With a maximum of 10, copy 1 shows just the right arrow, copy 10 just the left, and those
// between show both.
void UICopyFace::ShowLeftRigtBtn() {
    UICommonMethod::SetActive(leftBtn.Get(), mCurrentbossid > 1, true);
    UICommonMethod::SetActive(rightBtn.Get(), mCurrentbossid < MaxLevel(), true);
}

void UICopyFace::LeftBtnOnClick() {
    // The arrow is already hidden at copy 1; this check keeps the id from reaching 0 if a click
    // still gets through.
    if (mCurrentbossid == 1)
        return;
    SetClickInteval();
    --mCurrentbossid;
    Open();
}

void UICopyFace::RightBtnOnClick() {
    if (mCurrentbossid >= MaxLevel())
        return;
    SetClickInteval();
    ++mCurrentbossid;
    Open();
}

// Works on the colliders, not the active flags, so locking the arrows does not disturb the
// visibility ShowLeftRigtBtn decides.
void UICopyFace::Arrows(bool enabled) {
    for (const auto& arrow : {leftBtn, rightBtn})
        if (Engine::SceneObject* button = arrow.Get())
            if (auto* box = button->GetComponent<Engine::BoxCollider>())
                box->set_enabled(enabled);
}

// Locks both arrows after a click until the timer set with 0.5f fires, which spaces out the
// redraws and model loads. An earlier timer is removed first, or it would unlock the arrows too
// soon.
void UICopyFace::SetClickInteval() {
    Arrows(false);
    TimeTaskManager& timers = TimeTaskManager::instance();
    timers.RemoveTask(m_show);
    // The timer may fire after the page is gone, hence the Ref. Its callback also resets m_show,
    // so OnDestroy has nothing left to remove.
    Engine::Ref<UICopyFace> self(this);
    m_show = timers.AddTask([](const std::any&) {}, 0.5f, 0.5f,
                            [self] {
                                if (UICopyFace* face = self.Get()) {
                                    face->Arrows(true);
                                    TimeTaskManager::instance().RemoveTask(face->m_show);
                                    face->m_show.reset();
                                }
                            },
                            {});
}

void UICopyFace::RuleCallBack(Engine::SceneObject*) {
    UICommonMethod::SetActive(RuleTips.Get(), true, true);
    UICommonMethod::SetLabel(RuleLabel.Get(), GuildFaceParts::Lines(GameHelpers::Language(900222)));
}

void UICopyFace::CloseRuleTipsCallBack() {
    UICommonMethod::SetActive(RuleTips.Get(), false, true);
}

void UICopyFace::RewardItemCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    const std::int32_t n = GuildFaceParts::SlotNumber(sender->name());
    // Slot numbers start at 1, so slot 3 opens mRewardsItem[2]; a number below 1 or past the
    // stored items does nothing.
    if (n < 1 || static_cast<std::size_t>(n) > mRewardsItem.size())
        return;
    const std::shared_ptr<Item>& item = mRewardsItem[static_cast<std::size_t>(n - 1)];
    if (item->GetItemType() == static_cast<std::int32_t>(eItemType::WING_SUIT)) {
        // Wing suits have their own window. The item is put in UIWingMgr before OpenUI, so it is
        // already there when the window starts.
        UIWingMgr::instance().m_curShowItem = item;
        if (UIWingGoodsTips* tips =
                UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->SetCommand("4");
        return;
    }
    GuildFaceParts::ShowTips(item);
}

// In state 0 the leader can start the copy after confirming the cost, in state 1 the player asks
// to enter it, and other states give a tip.
void UICopyFace::BeginCallBack(Engine::SceneObject*) {
    GuildInfo& guild = GuildInfo::instance();
    const LeagueDef* def = guild.m_currentDef;
    if (currentState == 0) {
        if (!guild.checkLeagueLeader()) {
            Tip(900227);
            return;
        }
        if (!def)
            return;
        // Copied by value, since m_currentDef may point to another copy by the time the hint is
        // answered. The confirm handler holds nothing of the page, so it does not depend on the
        // page staying open.
        const std::int32_t id = def->m_id;
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(
                HintType::Both | HintType::Text, Format(GameHelpers::Language(900253), def->m_copy_needcoin),
                GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
                [id] {
                    CloseHint();
                    GuildInfo::instance().SendCopyLeague(id);
                });
        return;
    }
    if (currentState == 1) {
        if (def)
            guild.SendPreEnterCopyLeague(def->m_id);
        return;
    }
    Tip(900231);
}
