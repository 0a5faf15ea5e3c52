/*
 * Shows the castle war's side panel: who holds each statue, the time left, the guild score board
 * and the leave button. TargetStart looks up the widgets, subscribes to SandCityManager's events
 * and starts the countdown, and OnDestroy undoes the subscription and the timer. Holder names and
 * the end time are read from the manager's activity at each refresh, while the score list arrives
 * with its event. A click on a holder's line turns the link's slot number into a walk to that
 * statue.
 */
#include "pvp/SandCityWar.h"

#include "config/TableHelper.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "instance/Leave.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/SandCityManager.h"
#include "pvp/SandCityWarActivityData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

// Fields and click methods are registered by these strings, so a renamed member must keep its
// string for whatever refers to it by name.
const Engine::ClassInfo<SandCityWar> SandCityWar::s_class =
    Engine::ClassInfo<SandCityWar>("SandCityWar")
        .Base<TargetBase>()
        .Field("m_honour0", &SandCityWar::m_honour0)
        .Field("m_honour1", &SandCityWar::m_honour1)
        .Field("m_honour2", &SandCityWar::m_honour2)
        .Field("m_countdown", &SandCityWar::m_countdown)
        .Field("m_SandWarScoreObj", &SandCityWar::m_SandWarScoreObj)
        .Field("m_winTip", &SandCityWar::m_winTip)
        .Field("m_moveTip", &SandCityWar::m_moveTip)
        .Field("m_left", &SandCityWar::m_left)
        .Field("m_middle", &SandCityWar::m_middle)
        .Field("m_Right", &SandCityWar::m_Right)
        .Method("ClickLeft", &SandCityWar::ClickLeft)
        .Method("ClickMiddle", &SandCityWar::ClickMiddle)
        .Method("ClickRight", &SandCityWar::ClickRight);

namespace {

using UICommon::UICommonMethod;
// The base of three texts: slot 0, 1 or 2 is added, giving 901300 to 901302, and kNobody follows
// right after them.
constexpr int kHolderLine = 901300;
constexpr int kNobody = 901303;
constexpr int kRankDescription = 100501008;
constexpr int kLeaveQuestion = 76000010;

// Null until the manager has taken over a siege activity, so callers check it. The pointer is
// fetched anew each time because a later Init replaces the object.
SandCityWarActivityData* Data() {
    return SandCityManager::instance().m_Data.get();
}

void SetText(Engine::SceneObject* row, std::string_view path, const std::string& text) {
    if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(row, path))
        label->set_text(text);
}

using HintWindow::CloseHint;

}  // namespace

// Takes seconds and pads nothing: 125 gives "2:5", and 3600 gives "60:0" since there is no hour
// part.
std::string SandCityWar::LeftText(std::int64_t left) {
    return std::to_string(left / 60) + ":" + std::to_string(left % 60);
}

void SandCityWar::TargetStart() {
    UICommonMethod::SetActive(m_moveTip.Get(), false);
    UICommonMethod::SetActive(m_winTip.Get(), false);
    TargetBase::TargetStart();
    // The flag keeps a repeated start from subscribing twice, which would run each update twice.
    if (!m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.AddEvent(UIEventEnum::SandCityWarUpdateInfo, this, &SandCityWar::SandCityWarUpdateInfo);
        ui.AddEvent(UIEventEnum::SandCityScore, this, &SandCityWar::UpdateScoreInfo);
        m_subscribed = true;
    }
    UICommonMethod::SetUiEventListenerClick(m_honour0.Get() ? m_honour0.Get()->sceneObject() : nullptr,
                                            [this](Engine::SceneObject* sender) { Honour0OnClick(sender); });
    UICommonMethod::SetUiEventListenerClick(m_honour1.Get() ? m_honour1.Get()->sceneObject() : nullptr,
                                            [this](Engine::SceneObject* sender) { Honour1OnClick(sender); });
    UICommonMethod::SetUiEventListenerClick(m_honour2.Get() ? m_honour2.Get()->sceneObject() : nullptr,
                                            [this](Engine::SceneObject* sender) { Honour2OnClick(sender); });
    TimeTaskManager& timers = TimeTaskManager::instance();
    // A countdown from an earlier start is removed first, so only one runs.
    timers.RemoveTask(mtimetask);
    Engine::Ref<SandCityWar> self(this);
    mtimetask = timers.AddTask(
        [self](const std::any&) {
            // The timer manager can outlive the panel, so the task holds a Ref and does nothing
            // once the panel is gone.
            if (SandCityWar* panel = self.Get())
                panel->UpdateSandWarLeftTime();
        },
        0, 1, {});
    if (Engine::SceneObject* board = m_SandWarScoreObj.Get()) {
        mSandScoreView = UICommonMethod::FindComponent<Engine::UI::ScrollView>(board, "BG/ScrollView");
        mSandScoreGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(board, "BG/ScrollView/Grid");
        mSandScoreItem = UICommonMethod::FindGameObject(board, "BG/ScrollView/Grid/RankItem");
        mScoreLab = UICommonMethod::FindComponent<Engine::UI::Label>(board, "BG/myInfo/nowScore");
        mRankLab = UICommonMethod::FindComponent<Engine::UI::Label>(board, "BG/myInfo/nowRank");
        mRankMaxScoreDesLab = UICommonMethod::FindComponent<Engine::UI::Label>(board, "BG/Label");
    }
    // The template row doubles as the first row of the board; clones are appended behind it as
    // longer lists arrive.
    mSandScoreItemList.clear();
    if (mSandScoreItem.Get())
        mSandScoreItemList.push_back(mSandScoreItem);
    if (Engine::UI::Label* label = mRankMaxScoreDesLab.Get())
        label->set_text(GameHelpers::Language(kRankDescription));
    m_ObjLeaveBtn = UICommonMethod::FindGameObject(sceneObject(), "LeaveBtn");
    UICommonMethod::SetUiEventListenerClick(m_ObjLeaveBtn.Get(),
                                            [this](Engine::SceneObject*) { LeaveSandCityWar(); });
    // An empty list puts the board into its starting state: no rows, the move tip shown, and 0 and
    // "--" for the own guild.
    UpdateScoreInfo({}, GuildInfo::instance().Leagueid());
}

void SandCityWar::OnDestroy() {
    // Either manager may already be gone at shutdown, so neither is created again just to
    // unsubscribe.
    if (m_subscribed && UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::SandCityWarUpdateInfo, this, &SandCityWar::SandCityWarUpdateInfo);
        ui.RemoveEvent(UIEventEnum::SandCityScore, this, &SandCityWar::UpdateScoreInfo);
    }
    if (mtimetask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(mtimetask);
    mtimetask.reset();
}

void SandCityWar::Open() {
    TargetBase::Open();
    // The score board is switched separately from the base panel, so Open and Close each have to
    // do it.
    UICommonMethod::SetActive(m_SandWarScoreObj.Get(), true);
}

void SandCityWar::Close() {
    TargetBase::Close();
    UICommonMethod::SetActive(m_SandWarScoreObj.Get(), false);
}

// Writes one holder's line. A slot outside 0 to 2 is ignored, which lets SandCityWarUpdateInfo
// pass on the result of SlotOf unchecked.
void SandCityWar::SetHonour(std::int32_t slot) {
    const SandCityWarActivityData* data = Data();
    const Engine::Ref<Engine::UI::Label>* labels[] = {&m_honour0, &m_honour1, &m_honour2};
    if (!data || slot < 0 || slot > 2)
        return;
    const std::string& holder = data->LeagueName(slot);
    // A guild's name is its players' text: it must not close the link or colour the line.
    const std::string name =
        holder.empty() ? GameHelpers::Language(kNobody) : Engine::UI::EscapeMarkup(holder);
    // The slot goes into the text next to the name; FindHonourPath reads a clicked link's url back
    // as such a slot number.
    if (Engine::UI::Label* label = labels[slot]->Get())
        label->set_text(Format(GameHelpers::Language(kHolderLine + slot), slot, name));
}

void SandCityWar::UpdateInfo() {
    for (std::int32_t slot = 0; slot < 3; ++slot)
        SetHonour(slot);
}

void SandCityWar::SandCityWarUpdateInfo(std::int32_t index) {
    if (const SandCityWarActivityData* data = Data())
        SetHonour(data->SlotOf(index));
}

void SandCityWar::HonourClick(const Engine::Ref<Engine::UI::Label>& label) {
    Engine::UI::Label* l = label.Get();
    if (!l)
        return;
    Engine::Vector3 hit;
    // The url is looked up by the point hit in the scene, so a click whose ray hits nothing is
    // dropped.
    if (!Engine::UI::EventCamera::Raycast(Engine::UI::EventCamera::lastEventPosition(), &hit))
        return;
    FindHonourPath(l->GetUrlAtPosition(hit));
}

// Turns a link into a walk: "1" leads to pos()[1]. An empty url, text that is no number, or a slot
// beyond the known positions does nothing.
void SandCityWar::FindHonourPath(const std::string& url) {
    const SandCityWarActivityData* data = Data();
    std::int32_t slot = 0;
    if (!data || url.empty() || !TableHelper::TryParseInt32(url, slot) || slot < 0 ||
        slot >= static_cast<std::int32_t>(data->pos().size()))
        return;
    AutoRealize& autoPlay = AutoRealize::instance();
    autoPlay.m_useType = eShoesUseType::Monster;
    // dic() goes from statue to slot, so it is searched backwards for the statue to fight. Its id
    // is set before the auto fight and the walk begin.
    for (const auto& [statue, at] : data->dic())
        if (at == slot) {
            autoPlay.m_useId = statue;
            break;
        }
    autoPlay.BeginAutoFight(false, 15);
    autoPlay.BeginFindWay(RoleAutoAction::AutoTarget(GameGlobalData::instance().mapData().m_mapID,
                                                     data->pos()[static_cast<std::size_t>(slot)]));
}

// The countdown's tick. Without an activity it blanks the label and stops the timer.
void SandCityWar::UpdateSandWarLeftTime() {
    const SandCityWarActivityData* data = Data();
    Engine::UI::Label* label = m_countdown.Get();
    if (!data) {
        if (label)
            label->set_text("");
        if (mtimetask)
            mtimetask->Stop();
        return;
    }
    // Widened to 64 bits before the subtraction; both times are in seconds, as LeftText expects.
    const std::int64_t left = static_cast<std::int64_t>(data->endTime()) - GameHelpers::serverTime();
    if (left > 0 && label) {
        label->set_text(LeftText(left));
        return;
    }
    // Until the server's clock is heard the device's may lie days off: the count goes on.
    if (!ServerClock::Known())
        return;
    // The end is reached by a known server clock, so the ticking stops. The handle stays for
    // OnDestroy to remove.
    if (mtimetask)
        mtimetask->Stop();
}

// Redraws the whole board from the list and marks which guilds hold statues. Rows are reused by
// index, and clones are made only when the list outgrows them: after a list of three, a list of
// two hides the third row and creates nothing.
void SandCityWar::UpdateScoreInfo(const ScoreList& scorelist, std::int64_t leagueid) {
    const SandCityWarActivityData* data = Data();
    UICommonMethod::SetActive(m_winTip.Get(), false);
    if (scorelist.empty()) {
        UICommonMethod::SetActive(m_moveTip.Get(), true);
    } else {
        UICommonMethod::SetActive(m_moveTip.Get(), false);
        // The win tip needs a holder for all three statues as well as a score list.
        if (data && !data->league_name1().empty() && !data->league_name2().empty() &&
            !data->league_name3().empty())
            UICommonMethod::SetActive(m_winTip.Get(), true);
    }
    // Every row is hidden first and shown again once filled, so rows left over from a longer list
    // stay hidden.
    for (const auto& row : mSandScoreItemList)
        UICommonMethod::SetActive(row.Get(), false);
    bool created = false;
    bool own = false;
    Engine::SceneObject* templ = mSandScoreItem.Get();
    Engine::SceneObject* markers[] = {m_left.Get(), m_middle.Get(), m_Right.Get()};
    for (std::size_t i = 0; i < scorelist.size(); ++i) {
        const auto& e = scorelist[i];
        if (!e)
            continue;
        if (i >= mSandScoreItemList.size()) {
            if (!templ)
                break;
            // The clone goes under the template's parent, where the grid can arrange it with the
            // other rows.
            Engine::SceneObject* clone = UICommonMethod::CreateNewObj(templ);
            clone->transform()->SetParent(templ->transform()->parent(), false);
            clone->transform()->set_localScale(Engine::Vector3(1, 1, 1));
            clone->transform()->set_localPosition(Engine::Vector3(0, 0, 0));
            mSandScoreItemList.emplace_back(clone);
            created = true;
        }
        Engine::SceneObject* row = mSandScoreItemList[i].Get();
        if (!row)
            continue;
        if (e->league_id() == leagueid) {
            if (Engine::UI::Label* label = mScoreLab.Get())
                label->set_text(std::to_string(e->score()));
            // Rank 0 counts as unranked in the own guild's line.
            if (Engine::UI::Label* label = mRankLab.Get())
                label->set_text(e->rank() == 0 ? "--" : std::to_string(e->rank()));
            own = true;
        }
        SetText(row, "ranllab", "[fff225]" + std::to_string(e->rank()) + "[-]");
        SetText(row, "guildname", Engine::UI::EscapeMarkup(e->rankname()));
        SetText(row, "score", std::to_string(e->score()));
        for (std::int32_t k = 0; k < 3; ++k) {
            Engine::SceneObject* anchor = UICommonMethod::FindGameObject(row, "pos_" + std::to_string(k + 1));
            // Holders are known by name here, so the raw names are compared, not the escaped text
            // of the label. A guild holding two statues matches twice and gets both markers.
            const bool holds = data && data->LeagueName(k) == e->rankname();
            UICommonMethod::SetActive(anchor, holds);
            if (holds && anchor && markers[k]) {
                // There is one marker per statue, not one per row: it is moved to the holder's row
                // and leaves the row it sat on before.
                markers[k]->transform()->SetParent(anchor->transform(), false);
                markers[k]->transform()->set_localPosition(Engine::Vector3(0, 0, 0));
            }
        }
        UICommonMethod::SetActive(row, true);
    }
    // The own guild is not in the list, so values from an earlier list must not stay on show.
    if (!own) {
        if (Engine::UI::Label* label = mScoreLab.Get())
            label->set_text("0");
        if (Engine::UI::Label* label = mRankLab.Get())
            label->set_text("--");
    }
    // New clones all sit at the same origin until the grid places them; without new rows the
    // scroll position is left as it is.
    if (created) {
        if (Engine::UI::ScrollView* view = mSandScoreView.Get())
            view->ResetPosition();
        if (Engine::UI::Grid* grid = mSandScoreGrid.Get())
            grid->set_repositionNow(true);
    }
}

// Asks before leaving: the leave request is sent only from the confirming button, after the hint
// has been closed.
void SandCityWar::LeaveSandCityWar() {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    static const UICommonHint::Action stay = [] { CloseHint(); };
    static const UICommonHint::Action go = [] {
        CloseHint();
        Leave::SendLeave();
    };
    // The flags are joined through int casts. Each caption goes with the action after it: 70002
    // stays and 70001 leaves, so they must be swapped in pairs.
    hint->SetHint(static_cast<HintType>(static_cast<int>(HintType::Both) | static_cast<int>(HintType::Text)),
                  GameHelpers::Language(kLeaveQuestion), GameHelpers::Language(70002), stay,
                  GameHelpers::Language(70001), go);
}
