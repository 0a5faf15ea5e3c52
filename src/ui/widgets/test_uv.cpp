/*
 * The texture offset is worked out afresh from the current time at each update and set on the
 * renderer's material, if there is a renderer.
 */
#include "ui/widgets/test_uv.h"

#include "platform/ClassRegistry.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

const Engine::ClassInfo<test_uv> test_uv::s_class =
    Engine::ClassInfo<test_uv>("test_uv").Field("xspeed", &test_uv::xspeed).Field("yspeed", &test_uv::yspeed);

void test_uv::OnUpdate() {
    const float now = Engine::Time::time();
    // Nothing is accumulated, so changing a speed makes the texture jump: at 10 s, going from 0.1
    // to 0.2 moves the offset from 1 to 2.
    v2 = {now * xspeed, now * yspeed};
    if (auto* renderer = GetComponent<Engine::Renderer>())
        renderer->material()->SetTextureOffset("_MainTex", v2);
}
