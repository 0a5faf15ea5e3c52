#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MessageBase.h"

namespace ClassFinder {

// The table from message id to the builder of its handler class. Handler classes join the
// registry with one line beside their definition (ORRIN_MESSAGE_HANDLER); the table is built from
// it on the main thread before the socket workers start and only read afterwards.
class Finder {
public:
    using GetBuilder = std::function<MessageBase::Builder*()>;

    // Replaces `table` with a new one holding, for every concrete registered class of the
    // namespace, its ID -> its builder; a later class with the same ID wins.
    static void FindClassByID(const std::string& spaceName,
                              std::unordered_map<int, MessageBase::Builder*>& table);
    // The short names of every registered class of the namespace, abstract ones included, in
    // registration order.
    static std::vector<std::string> GetClasses(const std::string& nameSpace);

    // A class without an ID (an abstract base) passes none.
    static int Register(std::string spaceName, std::string className, bool isAbstract, bool hasId, int id,
                        GetBuilder getBuilder);
};

}  // namespace ClassFinder

#define ORRIN_MESSAGE_CONCAT2(a, b) a##b
#define ORRIN_MESSAGE_CONCAT(a, b) ORRIN_MESSAGE_CONCAT2(a, b)
// One line per handler class, at namespace scope in its .cpp:  ORRIN_MESSAGE_HANDLER(NetWorkMessage,
// Processergs2c_x);
#define ORRIN_MESSAGE_HANDLER(Space, Class)                                                            \
    [[maybe_unused]] static const int ORRIN_MESSAGE_CONCAT(orrin_message_registration_, __COUNTER__) = \
        ::ClassFinder::Finder::Register(                                                               \
            #Space, #Class, false, true, ::Space::Class::ID,                                           \
            []() -> ::MessageBase::Builder* { return ::Space::Class::GetBuilder(); })
