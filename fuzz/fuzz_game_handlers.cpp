// The client's handlers of the login and game servers' messages, as a hostile or broken server
// could drive them: every input is a run of server messages, each chosen among the ids that have a
// handler, with a typed random body (see TypedBody.h), decoded by the handler as a socket worker
// does and applied as the main thread does, on the sample data. The engine
// runs a frame after each message. The client has started as it does (resources, tables, up to the
// server list), and its state lives on from input to input, as in a long session. Nothing may
// crash, overflow, overrun or leak, whatever the server sends.
#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "TypedBody.h"
#include "app/WinMain.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/MessageBase.h"
#include "core/states/GameStateMachine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/TestWorld.h"
#include "protocol/GameCodeEntries.h"

namespace {

using google::protobuf::Message;

std::string Resources() {
    if (const char* dir = std::getenv("ORRIN_RESOURCES"))
        return dir;
    return std::string(ORRIN_BINARY_DIR) + "/resources";
}

struct Handler {
    int id = 0;
    MessageBase::Builder* builder = nullptr;
    const Message* prototype = nullptr;  // null: a message without a body class
};

struct Client {
    std::vector<Handler> handlers;
    std::unique_ptr<Engine::TestWorld> world;

    Client() {
        std::unordered_map<int, MessageBase::Builder*> table;
        ClassFinder::Finder::FindClassByID("NetWorkMessage", table);
        for (const auto& [id, builder] : table) {
            Handler h{id, builder, nullptr};
            const auto* entry =
                ProtoNetWorkMessage::FindGameCodeEntry(static_cast<ProtoNetWorkMessage::GameCode>(id));
            if (entry && !entry->className.empty())
                if (const auto* type =
                        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
                            "ProtoNetWorkMessage." + std::string(entry->className)))
                    h.prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
            handlers.push_back(h);
        }
        // The same input picks the same handler from run to run.
        std::sort(handlers.begin(), handlers.end(),
                  [](const Handler& a, const Handler& b) { return a.id < b.id; });
        world = std::make_unique<Engine::TestWorld>();
        DebugHelper::m_debug = false;
        DebugHelper::m_debugWarn = false;
        DebugHelper::m_debugError = false;
        Engine::Paths::SetResourceRoot(Resources());
        // The client's own start-up loads the resources and tables, as at every start, up to the
        // server list; the messages come after it.
        WinMain::instance();
        const auto started = [] {
            const auto kind = GameStateMachine::instance().CurrentKind();
            return kind && *kind != GameStateEnum::Logo && *kind != GameStateEnum::Init;
        };
        for (int frame = 0; frame < 900 && !started(); ++frame)
            world->Step();
        if (!started()) {
            std::fprintf(stderr, "fuzz_game_handlers: the start-up does not end on %s\n",
                         Resources().c_str());
            std::abort();
        }
        world->Step(30);
        Engine::Log::Clear();
    }
};

}  // namespace

// libFuzzer's default schedule (entropic) counts every feature seen fewer than 255 times as rare
// and looks each feature of every run up among them. Each input here runs tens of thousands of
// the engine's edges, so in a short run that bookkeeping took most of the time; the plain
// schedule is the default of this target. A flag on the command line still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char plainSchedule[] = "-entropic=0";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), plainSchedule);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: the engine's own statics may go first at exit.
    static Client& game = *new Client;
    FuzzedDataProvider in(data, size);
    for (int n = 0; n < 16 && in.remaining_bytes() > 0; ++n) {
        const Handler& h = game.handlers[in.ConsumeIntegralInRange<std::size_t>(0, game.handlers.size() - 1)];
        std::string body;
        if (h.prototype) {
            std::unique_ptr<Message> message(h.prototype->New());
            Fuzz::Fill(*message, in, 0);
            body = message->SerializeAsString();
        }
        MessageBase* handler = h.builder->Create();
        std::string error;
        if (handler->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), &error))
            handler->process();
        handler->Release();
        game.world->Step();
    }
    Engine::Log::Clear();
    return 0;
}
