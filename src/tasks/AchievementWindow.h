#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "protocol/block_321xx.pb.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The achievement page of the handbook window. Only what the handbook asks of it so far: it
// reloads the records the handbook keeps when it starts and when told, and lights the handbook's
// achievement dot when a record can be claimed.
class AchievementWindow : public Engine::Behaviour {
public:
    // The live page, or null.
    static AchievementWindow* instance() { return s_instance.Get(); }

    std::vector<ProtoNetWorkMessage::achieve_infos> m_rows;

    void Refresh();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static Engine::Ref<AchievementWindow> s_instance;
    bool m_subscribed = false;
    static const Engine::ClassInfo<AchievementWindow> s_class;
};
