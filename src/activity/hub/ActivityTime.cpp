/*
 * Shows one activity notice and reacts to taps on it. Events lead to Refresh, which takes the
 * manager's current notice into m_data, sets icon and name and shows or hides the whole object;
 * the countdown text comes separately through ChangeTime. Click reads the same m_data, so it acts
 * on the activity last shown, not on whatever the manager holds by then.
 */
#include "activity/hub/ActivityTime.h"

#include "activity/hub/ActivityManager.h"
#include "activity/hub/UILobbyActivity.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuild.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/SpriteArray.h"
#include "world/scene/SceneHelper.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<ActivityTime> ActivityTime::s_class = Engine::ClassInfo<ActivityTime>("ActivityTime")
                                                                  .Field("m_sprite", &ActivityTime::m_sprite)
                                                                  .Field("m_time", &ActivityTime::m_time)
                                                                  .Field("m_name", &ActivityTime::m_name)
                                                                  .Field("m_array", &ActivityTime::m_array);

// The switch pairs the two enums by name, so neither one's numeric order matters to the other.
// Icon indexes 8 to 10 have no case here and are never returned.
int ActivityTime::SpriteIndex(eActivityType type) {
    switch (type) {
        case eActivityType::Feast:
            return static_cast<int>(DailyActivitySprite::Feast);
        case eActivityType::Fam:
            return static_cast<int>(DailyActivitySprite::Fam);
        case eActivityType::MonsterSiege:
            return static_cast<int>(DailyActivitySprite::MonsterSiege);
        case eActivityType::KungFu:
            return static_cast<int>(DailyActivitySprite::KungFu);
        case eActivityType::SandCityWar:
            return static_cast<int>(DailyActivitySprite::SandCityWar);
        case eActivityType::ExorciseDemons:
            return static_cast<int>(DailyActivitySprite::ExorciseDemons);
        case eActivityType::BraveTrials:
            return static_cast<int>(DailyActivitySprite::BraveTrials);
        case eActivityType::FamTreasure:
            return static_cast<int>(DailyActivitySprite::FamTreasure);
        default:
            return -1;
    }
}

// Refresh can deactivate this very object, so the handlers are tied to its lifetime and not to its
// visibility; otherwise no later event could bring the notice back.
void ActivityTime::OnCreate() {
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::ActivityWillOpenNotice, this, &ActivityTime::Refresh);
    ui.AddEvent(UIEventEnum::ActivityOpenNotice, this, &ActivityTime::OpenNotice);
    ui.AddEvent(UIEventEnum::ActivityChangeTime, this, &ActivityTime::ChangeTime);
}

void ActivityTime::OnDestroy() {
    // At teardown the event manager may be gone first, and then there is nothing to unregister
    // from.
    if (!UIEM::HasInstance())
        return;
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::ActivityWillOpenNotice, this, &ActivityTime::Refresh);
    ui.RemoveEvent(UIEventEnum::ActivityOpenNotice, this, &ActivityTime::OpenNotice);
    ui.RemoveEvent(UIEventEnum::ActivityChangeTime, this, &ActivityTime::ChangeTime);
}

void ActivityTime::OnStart() {
    Refresh();
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) { Click(); });
}

// The flag outlasts this call: after OpenNotice(false), later ActivityWillOpenNotice events still
// end in the hidden branch of Refresh until OpenNotice(true) arrives.
void ActivityTime::OpenNotice(bool show) {
    Isshow = show;
    Refresh();
}

void ActivityTime::ChangeTime(std::string text) {
    UICommonMethod::SetLabel(m_time.Get(), text);
}

void ActivityTime::Refresh() {
    auto& ui = UIEM::instance();
    // Both ways out of Refresh raise TopRightButtons after set_active, so its listeners find the
    // new visibility already in place.
    if (!Isshow) {
        sceneObject()->set_active(false);
        ui.OnEvent(UIEventEnum::TopRightButtons);
        return;
    }
    ActivityDataBase* notice =
        ActivityManager::HasInstance() ? ActivityManager::instance().m_notice : nullptr;
    // m_notice is a raw pointer, so shared ownership is taken from the object itself.
    // weak_from_this().lock() gives null for an object that no shared_ptr owns, where
    // shared_from_this() would throw.
    m_data = notice ? notice->weak_from_this().lock() : nullptr;
    // The icon is looked up only when the type differs from the last one drawn. Two activities of
    // one type in a row keep the sprite, while name and time are set again on every pass.
    if (m_data && m_data->type != m_lastActivityType) {
        const int index = SpriteIndex(m_data->type);
        const SpriteArray* array = m_array.Get();
        // A missing array or an index of -1 gives an empty name here, so the array is never
        // indexed with -1.
        const std::string name =
            array && index >= 0 ? (*array)[static_cast<DailyActivitySprite>(index)] : std::string();
        if (Engine::UI::Sprite* sprite = m_sprite.Get()) {
            UICommonMethod::SetSprite(sprite, name);
            sprite->MakePixelPerfect();
        }
        m_lastActivityType = m_data->type;
    }
    if (m_data)
        UICommonMethod::SetLabel(m_name.Get(), m_data->name());
    // The time under its name is told at once, not at the next second's tick: no blank, and no
    // word left from the activity shown before.
    if (m_data && ActivityManager::HasInstance())
        ActivityManager::instance().OnSecondTick();
    // Without a notice the object goes dark, but m_lastActivityType stays, so the same type coming
    // back needs no new icon.
    sceneObject()->set_active(m_data != nullptr);
    ui.OnEvent(UIEventEnum::TopRightButtons);
}

// The checks run from general to particular: map, then activity, then its state. Off the world map
// the player gets message 10067 even when no activity is held.
void ActivityTime::Click() {
    auto& ui = UIEM::instance();
    if (SceneHelper::s_currentMapType != Map_Type::World_Map) {
        ui.OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(10067));
        return;
    }
    if (!m_data)
        return;
    // The notice can be visible before its activity runs; a tap then only raises message 900246.
    if (m_data->state != eActivityStateType::Open) {
        ui.OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(900246));
        return;
    }
    // Reached only once every check above has passed, so a refused tap leaves the open panels as
    // they are.
    UIManager::instance().ClearState();
    switch (m_data->type) {
        case eActivityType::Feast:
        case eActivityType::Fam:
        case eActivityType::MonsterSiege:
        case eActivityType::KungFu:
        case eActivityType::ExorciseDemons:
        case eActivityType::BraveTrials:
        case eActivityType::FamTreasure:
            ActivityManager::instance().SkipToDailyActivity(m_data.get());
            // The hall of timed activities, where the running one's row leads on to it: a tap
            // that only remembered the page would seem to do nothing.
            UIManager::instance().OpenUI<UILobbyActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            break;
        case eActivityType::SandCityWar:
            // The command goes to the panel itself, so it can be given only after OpenUI has
            // returned one; a null result drops it.
            if (GuildInfo::instance().GetIsUnLock(true))
                if (UIGuild* guild = UIManager::instance().OpenUI<UIGuild>(
                        ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
                    guild->SetCommand("4");
            break;
        default:
            break;
    }
}
