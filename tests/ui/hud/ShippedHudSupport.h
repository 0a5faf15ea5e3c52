#pragma once

#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMain.h"
#include "world/auto/ClickCheck.h"

// The main view and the revive window as the client opens them: from their shipped layouts over
// the sample data pack, with the parts found where the layouts place them.
class MainViewTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        Engine::Log::SetEcho(false);
        // As after the login window, whose close lets the timed HUD hides run.
        ClickCheck::set_NeedCheck(true);
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        ShippedWindowTest::TearDown();
    }
    using ShippedWindowTest::Frames;
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    UIMain* OpenMain() {
        if (!main) {
            main = UIManager::instance().OpenUI<UIMain>();
            Frames(8);
        }
        return main;
    }
    // The part of the main view's layout at `path`, wherever its anchor put it: the object whose
    // own name and parents' names end the path.
    template <class T>
    T* Part(const std::string& path) {
        OpenMain();
        return Placed<T>(path);
    }
    template <class T>
    static T* Placed(const std::string& path) {
        std::vector<T*> parts;
        for (Engine::SceneObject* root : Engine::SceneObject::Roots())
            for (T* part : root->GetComponentsInChildren<T>(true))
                parts.push_back(part);
        for (T* part : parts) {
            std::string rest = path;
            Engine::Transform* t = part->transform();
            for (; t && !rest.empty(); t = t->parent()) {
                const std::size_t slash = rest.rfind('/');
                const std::string name = slash == std::string::npos ? rest : rest.substr(slash + 1);
                if (t->sceneObject()->name() != name)
                    break;
                rest = slash == std::string::npos ? "" : rest.substr(0, slash);
            }
            if (rest.empty())
                return part;
        }
        return nullptr;
    }
    template <class M>
    std::vector<M> Sent(int id) const {
        std::vector<M> out;
        for (const auto& f : sent->Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    template <class Def, class Manager>
    static void Load(Manager& manager, const std::vector<Def>& rows) {
        TableWriter w;
        for (const Def& row : rows)
            row.SavePublicData(w);
        manager.LoadBytes(w.Take());
    }

    static Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        if (parent)
            o->transform()->SetParent(parent->transform(), false);
        return o;
    }

    UIMain* main = nullptr;
    std::vector<std::string> messages;
};
