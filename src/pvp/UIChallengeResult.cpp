/*
 * Shows the outcome of a castle war and lets the player leave the map. UIChallengeResult loads the
 * layout and raises ShowChallengeResult; ChallengeResult listens, takes the outcome from the
 * manager that belongs to the current map, and stores it in its fields before Show draws them.
 * Closing sends the leave request and then closes the window.
 */
#include "pvp/UIChallengeResult.h"

#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/SandCityManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneHelper.h"

const Engine::ClassInfo<UIChallengeResult> UIChallengeResult::s_class =
    Engine::ClassInfo<UIChallengeResult>("UIChallengeResult");

using CR = ChallengeResult;
// The class does not assign these four references itself, nor does it attach Close to the button.
// The registration exposes them by name, so a renamed string must be matched wherever that name is
// used.
const Engine::ClassInfo<CR> CR::s_class = Engine::ClassInfo<CR>("ChallengeResult")
                                              .Field("m_button", &CR::m_button)
                                              .Field("m_scoreLabel", &CR::m_scoreLabel)
                                              .Field("m_win", &CR::m_win)
                                              .Field("m_fail", &CR::m_fail)
                                              .Method("Close", &CR::Close);

namespace {

constexpr int kScoreLine = 100501031;

}  // namespace

void UIChallengeResult::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* obj) { InstantiateComplete(ok, obj); });
}

void UIChallengeResult::InstantiateComplete(bool state, Engine::SceneObject*) {
    // Set before the event, and left false by a failed load, so later calls to Show raise nothing
    // without a layout.
    m_loaded = state;
    if (state)
        UIEM::instance().OnEvent(UIEventEnum::ShowChallengeResult);
}

void UIChallengeResult::Show() {
    UIPanelBase::Show();
    // Before the layout has loaded nobody hears it: the load's completion raises it instead.
    if (m_loaded)
        UIEM::instance().OnEvent(UIEventEnum::ShowChallengeResult);
}

void ChallengeResult::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::ShowChallengeResult, this, &CR::ShowResult);
}

void ChallengeResult::OnDestroy() {
    // The event manager can be gone before this object at shutdown.
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::ShowChallengeResult, this, &CR::ShowResult);
}

void ChallengeResult::ShowResult() {
    const Map_Type kind = SceneHelper::s_currentMapType;
    if (kind == Map_Type::SandCityWar) {
        const SandCityManager& war = SandCityManager::instance();
        const std::int64_t guild = GuildInfo::instance().Leagueid();
        // A guild missing from the score list did not win: it used to be shown the win with 0.
        bool listed = false;
        // Entries can be null and are skipped. The score comes from the guild's own entry, while
        // the win is asked of the manager and not worked out by comparing scores.
        for (const auto& entry : war.ScoreInfo())
            if (entry && entry->league_id() == guild) {
                listed = true;
                m_score = entry->score();
                m_isSucceed = war.isWinner(guild);
            }
        if (!listed) {
            m_score = 0;
            m_isSucceed = false;
        }
        m_isShowScoreLabel = true;
    } else if (kind == Map_Type::NewShaBaKe) {
        NewShaBaKeManager& war = NewShaBaKeManager::instance();
        // The outcome is read before it is zeroed below; the other order would turn a win into a
        // loss.
        m_isSucceed = war.battleResult == 1;
        m_isShowScoreLabel = true;
        war.battleResult = 0;
    }
    Show();
}

// Draws the stored fields without working anything out, so they must be set first. The win and
// fail objects get opposite states, and an unset reference is passed over.
void ChallengeResult::Show() {
    if (Engine::SceneObject* win = m_win.Get())
        win->set_active(m_isSucceed);
    if (Engine::SceneObject* fail = m_fail.Get())
        fail->set_active(!m_isSucceed);
    if (Engine::UI::Label* label = m_scoreLabel.Get()) {
        // Switches the label's whole object, and formats the score only when it will be seen.
        label->sceneObject()->set_active(m_isShowScoreLabel);
        if (m_isShowScoreLabel)
            label->set_text(Format(GameHelpers::Language(kScoreLine), m_score));
    }
}

// Sends the request to leave before closing the window, and does not wait for an answer in
// between.
void ChallengeResult::Close() {
    Leave();
    UIManager::instance().CloseUI<UIChallengeResult>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void ChallengeResult::Leave() {
    // The request carries no fields; the message code alone tells the server what is asked.
    const ProtoNetWorkMessage::c2gs_pre_leave_copy_map request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_leave_copy_map);
}
