#pragma once

#include <memory>
#include <string>

#include "activity/hub/ActivityDataBase.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}

class SpriteArray;
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// Icon indexes of the notice's sprite array.
enum class DailyActivitySprite : int {
    Feast = 0,
    MonsterSiege = 1,
    Fam = 2,
    KungFu = 3,
    SandCityWar = 4,
    ExorciseDemons = 5,
    BraveTrials = 6,
    FamTreasure = 7,
    DoubleCarriage = 8,
    GuildBoss = 9,
    GuildPVP = 10,
};

// The main view's notice of the daily activity about to start or running: its icon and the
// manager's countdown text; a click takes the player towards it.
class ActivityTime : public Engine::Behaviour {
public:
    void Refresh();
    void OpenNotice(bool show);
    void ChangeTime(std::string text);
    void Click();
    // The icon index of an activity type, -1 for a type without an icon.
    static int SpriteIndex(eActivityType type);

    Engine::Ref<Engine::UI::Sprite> m_sprite;
    Engine::Ref<Engine::UI::Label> m_time;
    // The activity's name: what the notice says it is, with or without an icon of its own.
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<SpriteArray> m_array;
    // Held, not pointed at: a rebuild of the activities must not free what a tap reads.
    std::shared_ptr<ActivityDataBase> m_data;
    eActivityType m_lastActivityType = eActivityType::None;
    bool Isshow = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ActivityTime> s_class;
};
