#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// What auto play did in this run, for the closing summary of a run that played by itself.
struct AutoPlayTally {
    std::int32_t kills = 0;
    std::int32_t pickUps = 0;
    std::int32_t potions = 0;
    std::int32_t deaths = 0;
    // What the last pick-up was, for the line that tells it.
    std::string lastPickUp;

    static AutoPlayTally& instance();
    // "auto play: kills K, pick-ups P, potions D, deaths X, level L".
    std::string Summary(std::int32_t level) const;
};

// The client playing by itself once it is in the world (the "autoPlay" setting, --auto): after
// the first map change it switches auto fight on as the HUD button does; with "autoMap" set to
// another map it first routes there and fights on arrival, and routes back whenever it finds
// itself elsewhere (a revive in town). It tells each kill, pick-up, level up, death and revive in a
// line of its own as they happen, and at quit prints the summary line. The tutorial's first pages
// (the first-start page, the new goods) wait for a tap: it reads each a moment and taps the button
// the page shows, with a touch on the screen as a player's finger, and plays on after them.
class AutoPlayDriver : public Engine::Behaviour {
public:
    // Seconds between two decisions.
    static constexpr float kPause = 1.0f;
    // How long a role stands finding nothing before it is walked or routed again.
    static constexpr float kStrandedSeconds = 10.0f;

    // The map auto play fights on; the entry map when the setting names none.
    std::int32_t TargetMap() const;
    // The player's own tap on the auto-fight button: switched off, the fight is the player's and
    // the driver no longer starts it again (nor routes or walks back); switched on, it plays on.
    static void PlayerSwitchedAutoFight(bool on);

protected:
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<AutoPlayDriver> s_class;
    static bool s_playerStopped;
    void Decide();
    // On the target map with auto fight on: a role carried far from the monsters that has killed
    // nothing for a while walks back to them (auto fight looks only around where it stands).
    void WalkBackIfStranded(const Engine::Vector3& at);
    // A walk (or auto fight short of the target map) that has stood still for as long: a route
    // that cannot end.
    bool WalkStalled(const Engine::Vector3& at);
    void WalkBack();
    void PrintSummary();
    void TellRoad(bool dead);
    // A guide page waiting for its button: true while one shows (nothing else is decided then).
    bool PassGuidePage();

    float m_next = 0;
    std::int32_t m_entryMap = 0;
    bool m_wasDead = false;
    float m_lastDeathTime = 0;
    // Since when the role has stood far from the monsters with nothing killed; below 0 while not.
    float m_strandedSince = -1;
    static constexpr float kStrandedDistance = 25.0f;
    Engine::Vector3 m_walkAt{};
    float m_walkStillSince = -1;
    bool m_printed = false;
    std::int32_t m_toldPickUps = 0;
    std::int32_t m_toldLevel = 0;
    // The guide page's button met, since when, and the finger on it (down one frame, up the next).
    std::string m_guidePage;
    float m_guideSince = 0;
    bool m_guideTouch = false;
};
