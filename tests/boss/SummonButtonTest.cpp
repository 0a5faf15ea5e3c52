#include <gtest/gtest.h>

#include "boss/SummonManager.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_21xxx.pb.h"

namespace {

ProtoNetWorkMessage::gs2c_call_boss_info Notice(int type, int left) {
    ProtoNetWorkMessage::gs2c_call_boss_info notice;
    notice.set_monster_id(20003);
    notice.set_type(type);
    notice.set_left_time(left);
    notice.set_map_data_id(1002);
    return notice;
}

// The summon button stands while a summon lasts: a notice shows it, the end notice or the
// notice's time running out hides it, and a button made during a summon shows at once.
TEST(SummonButtonTest, ShownWhileASummonLasts) {
    Engine::TestWorld world;
    Engine::SceneObject* o = Engine::SceneObject::Create("Summon");
    o->AddComponent<SummonButton>();
    world.Step();
    EXPECT_FALSE(o->active()) << "no summon yet";

    SummonManager& summon = SummonManager::instance();
    summon.Apply(Notice(1, 2));
    EXPECT_TRUE(o->active());
    world.Step(30);
    EXPECT_TRUE(o->active());
    Engine::SceneObject* late = Engine::SceneObject::Create("Late");
    late->AddComponent<SummonButton>();
    EXPECT_TRUE(late->active()) << "made while the summon lasts";
    world.Step(40);
    EXPECT_FALSE(o->active()) << "two seconds are up";
    EXPECT_FALSE(late->active());

    summon.Apply(Notice(2, 60));
    EXPECT_TRUE(o->active());
    summon.Apply(Notice(0, 0));
    EXPECT_FALSE(o->active()) << "the end notice";
}

}  // namespace
