#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

// A behaviour that writes "<tag>:<callback>" for every callback it receives into one shared list.
class Recorder : public Engine::Behaviour {
public:
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    // The recorded events of one kind of callback, as their tags, in call order.
    static std::vector<std::string> Tags(const std::string& callback) {
        std::vector<std::string> out;
        for (const auto& e : Events()) {
            auto colon = e.find(':');
            if (e.substr(colon + 1) == callback)
                out.push_back(e.substr(0, colon));
        }
        return out;
    }

    explicit Recorder(std::string tag = "r") : m_tag(std::move(tag)) {}
    std::string m_tag;

protected:
    void Note(const char* callback) { Events().push_back(m_tag + ":" + callback); }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFixedUpdate() override { Note("Fixed"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnQuit() override { Note("Quit"); }
};
