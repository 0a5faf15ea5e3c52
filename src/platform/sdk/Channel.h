#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The phone's channel SDK as the client reaches it: methods called by name on the application's
// current activity, and answers delivered by method name, with one text, to a scene object
// named by the game.
namespace Engine::Sdk {

// An argument of an activity call: a boxed integer or a text.
using Arg = std::variant<std::int32_t, std::string>;

class Activity {
public:
    virtual ~Activity() = default;
    virtual void Call(std::string_view method, const std::vector<Arg>& args) = 0;
    // Once a frame, before the components' update: answers due now are delivered.
    virtual void Pump() {}
};

// A component that takes answers by method name. Answers false for a method it does not know.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

// The current activity; none until one is installed (the program installs the desktop channel).
Activity* CurrentActivity();
void InstallActivity(std::unique_ptr<Activity> activity);

// Delivers an answer to every receiver on the active scene object of that name. Answers false
// (and logs) when no object or no receiver takes it.
bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

// Once a frame (an engine service pump).
void Pump();
// Forgets the installed services (tests).
void Reset();

}  // namespace Engine::Sdk
