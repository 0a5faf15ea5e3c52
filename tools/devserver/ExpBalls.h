#pragma once

#include <cstdint>
#include <functional>

#include <google/protobuf/message.h>

#include "ItemStore.h"

class ItemDefManager;

namespace DevServer {

// The exp ball fills with the experience its owner earns: the first ball in bag order that is not
// full takes it, up to its capacity, and the client hears the new fill state (32100). Answers
// whether a ball took any.
bool FillExpBall(ItemStore::Packages& packages, const ItemDefManager& items, std::int64_t exp,
                 const std::function<void(int id, const google::protobuf::Message& message)>& send);

}  // namespace DevServer
