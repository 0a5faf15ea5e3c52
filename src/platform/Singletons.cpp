#include "platform/Singletons.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Loop.h"

namespace Engine {
namespace {

struct Entry {
    int id;
    std::function<void()> reset;
};

std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

int g_nextId = 1;

}  // namespace

int Singletons::AddReset(std::function<void()> reset) {
    int id = g_nextId++;
    Entries().push_back({id, std::move(reset)});
    return id;
}

void Singletons::RemoveReset(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void ResetSingletons() {
    // A reset may register another (a singleton it touches is made anew); take a copy.
    std::vector<Entry> entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        try {
            it->reset();
        } catch (const std::exception& e) {
            Log::Error(std::string("singleton reset failed: ") + e.what());
        }
    }
    // Instances let go of earlier in the frame go now too: a reset leaves nothing behind.
    Loop::ReleaseDeferred();
}

}  // namespace Engine
