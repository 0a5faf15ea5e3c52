/*
 * Puts a small set of effect models and the path list that names them into the test world, then
 * starts the resource system on them, so that effect tests play units which really load. Playing
 * and loading are separate steps: a unit comes back from the EffectManager at once, while its
 * particles appear some frames later, so the helpers step frames until they do. Tests then check
 * through the ParticleSystemManager whether a unit is still live, and through its scene object how
 * its renderers are ordered. A derived fixture may write its own list afterwards and run Init
 * again.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/DebugHelper.h"
#include "core/resources/ResourceSystem.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/combat/effects/EffectManager.h"
#include "world/units/UnitTestSupport.h"

// A resource folder with a few effect models:
//   fx_a     one system of 1 s (lifetime 0.5 s): alive for 1.5 s after it starts
//   fx_b     two nested systems
//   fx_loop  a looping system (also as fx_loop0 to fx_loop3, pools for other kinds)
//   fx_anim  a 1 s system and a 2 s animation
//   ui_qianghua_1  a system whose renderer keeps order 7
class EffectTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        DebugHelper::m_debug = true;
        DebugHelper::m_debugError = true;
        std::vector<std::pair<std::string, std::string>> models = {
            {"fx_a",
             "<Object name=\"fx_a\"><Object name=\"Spark\">"
             "<ParticleSystem duration=\"1\" startLifetime=\"0.5\" rateOverTime=\"10\"/></Object></Object>"},
            {"fx_b",
             "<Object name=\"fx_b\"><Object name=\"Glow\"><ParticleSystem duration=\"0.5\" "
             "startLifetime=\"0.5\"/>"
             "<Object name=\"Ring\"><ParticleSystem duration=\"0.5\" startLifetime=\"0.5\"/></Object>"
             "</Object></Object>"},
            {"fx_loop",
             "<Object name=\"fx_loop\"><Object name=\"Aura\">"
             "<ParticleSystem loop=\"true\" duration=\"1\" startLifetime=\"1\"/></Object></Object>"},
            {"fx_anim",
             "<Object name=\"fx_anim\"><Object name=\"Spark\">"
             "<ParticleSystem duration=\"0.5\" startLifetime=\"0.5\"/></Object>"
             "<Object name=\"Blade\"><Animator clips=\"Swing:2\"/></Object></Object>"},
            {"ui_qianghua_1",
             "<Object name=\"ui_qianghua_1\"><Object name=\"Spark\"><ParticleSystem duration=\"1\"/>"
             "<ParticleRenderer sortingOrder=\"7\"/></Object></Object>"},
        };
        for (const char* name : {"fx_loop0", "fx_loop1", "fx_loop2", "fx_loop3"})
            models.emplace_back(
                name, "<Object name=\"" + std::string(name) +
                          "\"><Object name=\"Aura\"><ParticleSystem loop=\"true\"/></Object></Object>");
        // The list is built from the same pairs as the files, so that the two can't drift apart. A
        // value carries no extension: fx_a is written to Effect/fx_a.xml but listed as
        // Effect/fx_a.
        std::string list = "<root>";
        for (const auto& [name, xml] : models) {
            world.WriteResource("Effect/" + name + ".xml", xml);
            list += "<e head=\"" + name + "\" value=\"Effect/" + name + "\" type=\"1\"/>";
        }
        list += "</root>";
        world.WriteResource("ResourcePathList.xml", list);
        // Has to come after the list is written. A failed ASSERT returns from this function only,
        // so the rest of a derived SetUp would still run, though gtest then skips the test body.
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
    }

    // Plays an effect and steps until its model is there.
    template <class T = ParticleSystemBase>
    T* PlayLoaded(const std::string& name, float speed = 1) {
        return WaitLoaded(EffectManager::instance().Play<T>(name, speed));
    }
    // Steps at most 10 frames, so that a model that never loads fails the test instead of hanging
    // it. A unit whose particles are already there costs no frame. Null means either that nothing
    // was played or that the model did not come in time, so callers assert on the result before
    // using it.
    template <class T>
    T* WaitLoaded(T* unit) {
        if (!unit)
            return nullptr;
        for (int i = 0; i < 10 && !unit->m_particles; ++i)
            Frame();
        return unit->m_particles ? unit : nullptr;
    }

    static bool Live(const ParticleSystemBase* unit) {
        return ParticleSystemManager::instance().Contains(unit);
    }
    static std::vector<int> Orders(const ParticleSystemBase* unit) {
        std::vector<int> out;
        for (const auto* r : unit->sceneObject()->GetComponentsInChildren<Engine::ParticleRenderer>(true))
            out.push_back(r->sortingOrder());
        return out;
    }
};
