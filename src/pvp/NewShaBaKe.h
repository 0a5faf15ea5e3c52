#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class NewShaBakeSuit;

// The content of the new castle-war window; of its tabs only the castle suit's is here so far.
class NewShaBaKe : public Engine::Behaviour {
public:
    Engine::Ref<NewShaBakeSuit> m_suit;

    // The war tab: the suit page hides.
    void OnClickTab1();
    // The suit tab.
    void OnClickTab2();

private:
    static const Engine::ClassInfo<NewShaBaKe> s_class;
};
