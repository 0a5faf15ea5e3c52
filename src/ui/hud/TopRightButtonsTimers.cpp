/*
 * Drives the corner over time: the activity notice, the boss countdown, the hourly announcement,
 * late-unlocking buttons and the effects around a fight. OnUpdate is the clock; it works on every
 * tenth frame and runs either BossCountdown, when delayTime has run out, or HourCheck, which
 * brings delayTime down. StrTime composes the notice's text and then calls SetStr, which reads
 * that text back from the label to choose the picture. The fight countdown and the result window
 * run as routines, and the countdown is built to outlast the corner being hidden.
 */
#include "ui/hud/TopRightButtons.h"

#include "ui/hud/TopRightButtonsDetail.h"

using UICommon::UICommonMethod;
using namespace RedDot;
using namespace TopRightDetail;

// --- the notice and the timers ---

void TopRightButtons::StrTime() {
    // The shared pointer is copied, so the task stays alive through this call even if the manager
    // moves on to another one.
    const std::shared_ptr<TimingTask> task = ActivityManager::instance().CurTimingTask;
    if (!task) {
        SetButtonSprite(m_currentActivi.Get(), m_defultActivitySpriteName);
        if (Engine::UI::Label* tip = m_currentTip.Get())
            tip->sceneObject()->set_active(false);
        Show(mObjActiviReminder, false);
        return;
    }
    // The stream is a member that is used again on each call, so the last text must be cleared
    // first. A task that is already past its end matches neither branch below, and then an empty
    // string goes to the label.
    m_sb.str("");
    const DateTime now = GameHelpers::DTServerTime();
    // Both ends count as running, so the notice changes over exactly at the start time and holds
    // through the end time.
    if (task->m_StartTime.milliseconds() <= now.milliseconds() &&
        task->m_EndTime.milliseconds() >= now.milliseconds()) {
        m_sb << GameHelpers::Language(10066);
        canTip = true;
        Engine::SceneObject* back = m_back.Get();
        // A back panel scaled below 0.2 is treated as folded away. The breathing tip then plays
        // from its beginning and canTip is cleared; with the panel open canTip stays true.
        if (back && back->transform()->localScale().x < 0.2f)
            if (Engine::UI::TweenAlpha* tip = m_breathTipTa.Get()) {
                tip->sceneObject()->set_active(true);
                tip->ResetToBeginning();
                tip->PlayForward();
                canTip = false;
            }
    } else if (task->m_StartTime.milliseconds() > now.milliseconds()) {
        // Whole seconds, rounded down. 125 s left fills the text with 2 and 5; less than a second
        // left gives 0 and already shows the running text.
        const std::int64_t s = (task->m_StartTime.milliseconds() - now.milliseconds()) / 1000;
        if (s <= 0) {
            m_sb << GameHelpers::Language(10066);
        } else {
            std::string text = Format(GameHelpers::Language(900238), s / 60, s % 60);
            // The language text marks line breaks with the two characters "/n". Each pair shrinks
            // to one newline, so the search can go on at the next character.
            for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
                text.replace(at, 2, "\n");
            m_sb << text;
        }
    }
    // Must come before SetStr, which takes an empty label as a sign that there is nothing to show.
    UICommonMethod::SetLabel(m_currentTip.Get(), m_sb.str());
    SetStr();
}

void TopRightButtons::SetStr() {
    const std::shared_ptr<TimingTask> task = ActivityManager::instance().CurTimingTask;
    std::string picture;
    if (!task) {
        Show(mObjActiviReminder, false);
    } else {
        const int index = NoticeSprite(ActivityManager::KindOf(task->m_Id));
        // Three things can leave the picture empty: no array, an id without a case in
        // NoticeSprite, or an index beyond the array. The block below then falls back to the
        // default sprite and takes back the reminder switched on here.
        if (const SpriteArray* array = m_array.Get();
            array && index >= 0 && index < static_cast<int>(array->array().size()))
            picture = array->array()[static_cast<std::size_t>(index)];
        Show(mObjActiviReminder, true);
    }
    Engine::UI::Label* tip = m_currentTip.Get();
    if (picture.empty() || !tip || tip->text().empty()) {
        SetButtonSprite(m_currentActivi.Get(), m_defultActivitySpriteName);
        if (tip)
            tip->sceneObject()->set_active(false);
        Show(mObjActiviReminder, false);
    } else {
        SetButtonSprite(m_currentActivi.Get(), picture);
        tip->sceneObject()->set_active(true);
    }
    SetBreath();
}

void TopRightButtons::OnUpdate() {
    // Work is spread by frame number. Button checks need a multiple of both 10 and 155, so they
    // come round every 310 frames; the countdown or the hour check runs every 10.
    const std::int64_t frame = Engine::Time::frameCount();
    if (frame % 10 != 0)
        return;
    if (frame % 155 == 0)
        CheckButtonIsOpen();
    if (delayTime <= 0)
        BossCountdown();
    else
        HourCheck();
}

void TopRightButtons::BossCountdown() {
    // Reset before the work, so the next pass goes to HourCheck. The step time is set along with
    // it, so the new 60 seconds start counting from now.
    delayTime = kBossRefresh;
    m_lastCountdownStep = Engine::Time::realTimeAsDouble();
    // The same 9999 that GetNextRefreshTimeSer returns for a boss without an entry. If the list is
    // empty it survives the loop, and BossCountdownText turns it into "--".
    std::int32_t smallest = 9999;
    for (const WorldBossInfo* boss : WorldBossManager::instance().GetList())
        smallest = std::min(smallest, GetNextRefreshTimeSer(*boss));
    UICommonMethod::SetLabel(m_worldBossTime.Get(), BossCountdownText(smallest));
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::WorldBoss);
    // The two requests go out once per refresh, and just for features that are open.
    if (SamsaraMgr::instance().isOpen(false))
        SamsaraMgr::instance().ReqLunHuiBossInfo();
    if (MoHunMgr::instance().isOpen(false))
        MoHunMgr::instance().ReqMoYuInfo();
    UIEM::instance().OnEvent(UIEventEnum::freshYuGaoBtnShow);
}

std::string TopRightButtons::BossCountdownText(std::int32_t minutes) {
    if (minutes == 0)
        return GameHelpers::Language(301701002);
    // No boss, or no open time known for any: nothing to count down to.
    if (minutes < 0 || minutes >= 9999)
        return "--";
    // 135 minutes give 2 and 15. Minutes are whole, so the last minute before a boss opens has
    // already taken the zero branch above.
    return Format("{0}小时{1}分", minutes / 60, minutes % 60);
}

void TopRightButtons::HourCheck() {
    // The wait runs on real seconds: subtracting one frame's length every tenth frame would
    // stretch 60 s to about ten minutes.
    const double now = Engine::Time::realTimeAsDouble();
    // A negative value means that no step has been taken yet; the first pass then subtracts
    // nothing.
    if (m_lastCountdownStep < 0)
        m_lastCountdownStep = now;
    delayTime -= static_cast<float>(now - m_lastCountdownStep);
    m_lastCountdownStep = now;
    // The hourly part runs while the server has been open fewer than 3 days or its merge days are
    // at most 2, and just until the marquee has been shown. The countdown above must stay ahead of
    // this return, or the boss refresh would stop with it.
    if (isShowMarquee || (GameHelpers::GetServerOpenDays() >= 3 && GameHelpers::GetServerMergeDays() > 2))
        return;
    iServer = GameHelpers::DTServerTime();
    // Just a pass that falls within the first second of an hour goes further.
    if (iServer.Minute() != 0 || iServer.Second() != 0)
        return;
    HourRefresh();
    _def = OpenServerBossMgr::instance().GetCurrentOSBossDef();
    if (!_def)
        return;
    // The open times are separated by semicolons and the first one decides. from_chars reads the
    // leading digits, so "10:30" gives 10 and matches the pass at ten o'clock; a text that doesn't
    // start with a number ends the check.
    times = TopRightDetail::Split(_def->m_open_time, ';');
    int firstHour = -1;
    const std::string& first = times.front();
    if (std::from_chars(first.data(), first.data() + first.size(), firstHour).ec != std::errc() ||
        firstHour != iServer.Hour())
        return;
    const std::string text = GameHelpers::Language(8808118);
    // The text is queued before the window opens, so a new marquee finds it there. The flush event
    // further down reaches one that was already open.
    MarqueeData::instance().Push(text);
    if (!Windows().GetUI<UIMarquee>())
        OpenWindow<UIMarquee>();
    SMSManager::instance().Add(ChatChannel_Type::System, text, SMS_SystemType::SYSTEM);
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);
    isShowMarquee = true;
}

// Returns whole minutes until the boss opens, or one of three marks: 0 for alive, 9999 for a boss
// with no entry in the table, and -1 for an entry with no times. BossCountdownText knows all
// three.
std::int32_t TopRightButtons::GetNextRefreshTimeSer(const WorldBossInfo& info) {
    if (info.m_bAlive)
        return 0;
    const auto& openTimes = WorldBossManager::instance().m_BossOpenTime;
    const auto entry = openTimes.find(info.m_def ? info.m_def->m_id : 0);
    if (entry == openTimes.end())
        return 9999;
    if (entry->second.empty())
        return -1;
    // iServer is a member shared with HourCheck; both write it fresh before they read it, so
    // neither relies on the other's value.
    iServer = GameHelpers::DTServerTime();
    const DateTime midnight = iServer.Date();
    // The times are seconds after midnight, and the first one later than now in list order wins,
    // so the list has to be ascending. At 09:30 an entry of 36000, which is 10:00, gives 30
    // minutes.
    for (std::int32_t t : entry->second) {
        const DateTime at = midnight.AddSeconds(t);
        if (at.milliseconds() > iServer.milliseconds()) {
            const auto minutes =
                static_cast<std::int32_t>((at.milliseconds() - iServer.milliseconds()) / 60000);
            if (minutes == -1)
                break;
            return minutes;
        }
    }
    // All of today's times have passed, so the first one tomorrow counts. With 36000 as the first
    // time and 21:00 now, that is 13 hours, or 780 minutes.
    const DateTime next = midnight.AddDays(1).AddSeconds(entry->second.front());
    return static_cast<std::int32_t>((next.milliseconds() - iServer.milliseconds()) / 60000);
}

void TopRightButtons::HourRefresh() {
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::OpenServerBossRed);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::OpenServerBiPinReminder);
}

void TopRightButtons::CheckButtonIsOpen() {
    // An entry counts as shown by its own flag: while the panel is collapsed its parent is off,
    // and testing the hierarchy would send the road and soul-refining requests again every time.
    bool shown = false;
    // ActiveSelf is false for a missing object too, so the reference is tested on its own;
    // otherwise the request would go out on each check for a button that isn't there. This method
    // just switches buttons on and leaves hiding them to others.
    if (m_BaEquipRoad && !ActiveSelf(m_BaEquipRoad) && BaEquipRoadMgr::instance().isOpen()) {
        BaEquipRoadMgr::instance().ReqBaEquipRoadInfo();
        Show(m_BaEquipRoad, true);
        shown = true;
    }
    if (m_ShenLianBtn && !ActiveSelf(m_ShenLianBtn) && UIShenLianMgr::instance().CheckIsShenLianOpen(false)) {
        Show(m_ShenLianBtn, true);
        shown = true;
    }
    if (m_SamsaraObj && !ActiveSelf(m_SamsaraObj) && SamsaraMgr::instance().isOpen(false)) {
        Show(m_SamsaraObj, true);
        shown = true;
    }
    if (m_MoHunObj && !ActiveSelf(m_MoHunObj) && MoHunMgr::instance().isOpen(false)) {
        // The data is requested as the button comes up, so it is asked for once per appearance and
        // not on each check.
        MoHunMgr::instance().ReqAll();
        Show(m_MoHunObj, true);
        shown = true;
    }
    // A button that came up settles with a second layout later; with none, laying the row out
    // again is enough (and starts nothing).
    if (shown)
        RepositionGridBtns();
    else if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

// --- fight countdown and result effects ---

void TopRightButtons::TimeOutTest(bool b) {
    // The countdown runs for false; true means there is nothing to do.
    if (b)
        return;
    Show(TimeOut, true);
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_zhandoudaojishi", 1);
    // Kept in a member so that the routine below can look the effect up again through the corner
    // on each frame.
    doudou = effect;
    if (effect) {
        // Added just when missing, so an effect that already carries the component doesn't get a
        // second one.
        if (!effect->sceneObject()->GetComponent<ParticleRenderQueue>())
            effect->sceneObject()->AddComponent<ParticleRenderQueue>();
        if (Engine::SceneObject* node = TimeOut.Get())
            effect->transform()->SetParent(node->transform(), false);
        // Relative to the parent, so it has to follow SetParent to put the effect at the node's
        // origin.
        effect->transform()->set_localPosition(Engine::Vector3::Zero());
    }
    if (!sceneObject()->activeInHierarchy() || !enabled())
        Windows().CloseAllUI();
    // On the entry object, so the fight still starts when the main view is hidden meanwhile.
    if (Engine::Behaviour* entry = AppEntry::Runner()())
        (void)entry->StartRoutine([](Engine::Ref<TopRightButtons> self) -> Engine::Routine {
            // The corner comes in as a parameter, which is copied into the coroutine's frame. A
            // capture would live in the temporary lambda and be gone after the first wait.
            co_await Engine::NextFrame{};
            while (true) {
                // Resolved again after each wait, because the corner may be destroyed in between.
                TopRightButtons* corner = self.Get();
                if (!corner)
                    co_return;
                ParticleSystemBase* running = corner->doudou.Get();
                // The length is measured over the effect's transform, so it is read just once
                // children have appeared under it.
                if (running && running->transform()->childCount() > 0) {
                    co_await Engine::Seconds{GameHelpers::ParticleSystemLength(running->transform())};
                    break;
                }
                co_await Engine::NextFrame{};
            }
            // Just the tidying up needs the corner. If it went away during the last wait, the
            // fight below still begins.
            if (TopRightButtons* corner = self.Get()) {
                Show(corner->TimeOut, false);
                corner->doudou = nullptr;
            }
            GameHelpers::instance().IsBeginFight = true;
            AutoRealize::instance().BeginAutoFight(true, 15);
        }(Engine::Ref<TopRightButtons>(this)));
    if (effect)
        effect->AutoRemoveActive();
}

void TopRightButtons::ShowParticle() {
    // Just the two siege maps have an effect; on other maps the name stays null and nothing is
    // played.
    const char* name = nullptr;
    if (SceneHelper::s_currentMapType == Map_Type::SandCityWar)
        name = "ui_lczb";
    else if (SceneHelper::s_currentMapType == Map_Type::NewShaBaKe)
        name = "ui_sbkz";
    if (name)
        EffectManager::instance().Play<ParticleSystemBase>(name, 0.5f);
}

void TopRightButtons::ShowResultPre() {
    // Started on the corner itself, unlike the fight countdown. The lambda captures nothing, so
    // nothing can dangle during the two seconds.
    StartRoutine([]() -> Engine::Routine {
        co_await Engine::Seconds{2.0f};
        // The window is opened before the event is raised, so that it can already be listening
        // when the result is announced.
        UIManager::instance().OpenUI<UIChallengeResult>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        UIEM::instance().OnEvent(UIEventEnum::ShowChallengeResult);
    }());
}
