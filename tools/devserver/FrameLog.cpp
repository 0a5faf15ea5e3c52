/*
 * Writes the servers' traffic as one JSON object per line to an appended file, a listener, or
 * both. A frame's id leads to its message name, the name to a protobuf class, and reflection turns
 * the decoded body into JSON fields; a body that cannot be decoded is logged with an error
 * instead. Every line ends in Write, which holds the lock that also guards changes of the file and
 * the listener. The clock that stamps the lines can be made to run faster or slower than real time
 * and is shared by the whole process.
 */
#include "FrameLog.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "protocol/Decode.h"
#include "protocol/GameCodeEntries.h"

namespace DevServer {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// The index counts only for repeated fields. Enums come out as numbers, and a nested message goes
// back through MessageFields, so its hidden fields stay hidden at any depth.
nlohmann::json Value(const Message& m, const Reflection& r, const FieldDescriptor& f, int index) {
    const bool rep = f.is_repeated();
    switch (f.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return rep ? r.GetRepeatedInt32(m, &f, index) : r.GetInt32(m, &f);
        case FieldDescriptor::CPPTYPE_INT64:
            return rep ? r.GetRepeatedInt64(m, &f, index) : r.GetInt64(m, &f);
        case FieldDescriptor::CPPTYPE_UINT32:
            return rep ? r.GetRepeatedUInt32(m, &f, index) : r.GetUInt32(m, &f);
        case FieldDescriptor::CPPTYPE_UINT64:
            return rep ? r.GetRepeatedUInt64(m, &f, index) : r.GetUInt64(m, &f);
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return rep ? r.GetRepeatedDouble(m, &f, index) : r.GetDouble(m, &f);
        case FieldDescriptor::CPPTYPE_FLOAT:
            return rep ? r.GetRepeatedFloat(m, &f, index) : r.GetFloat(m, &f);
        case FieldDescriptor::CPPTYPE_BOOL:
            return rep ? r.GetRepeatedBool(m, &f, index) : r.GetBool(m, &f);
        case FieldDescriptor::CPPTYPE_ENUM:
            return rep ? r.GetRepeatedEnumValue(m, &f, index) : r.GetEnumValue(m, &f);
        // Protobuf bytes fields have this C++ type too, so the text may not be valid UTF-8; Write
        // deals with that when it dumps the line.
        case FieldDescriptor::CPPTYPE_STRING:
            return rep ? r.GetRepeatedString(m, &f, index) : r.GetString(m, &f);
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return MessageFields(rep ? r.GetRepeatedMessage(m, &f, index) : r.GetMessage(m, &f));
    }
    return nullptr;
}

}  // namespace

nlohmann::json MessageFields(const Message& message) {
    // Made an object explicitly, so a message with nothing set logs as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    const Reflection& r = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Lists only fields that are set, so one missing from the log was unset or, without presence
    // tracking, at its default.
    r.ListFields(message, &fields);
    for (const FieldDescriptor* f : fields) {
        // Password signs, server-choice signs and reconnect keys open an account to whoever
        // reads the log: only their presence is written.
        if (f->name() == "sign" || f->name() == "key") {
            out[f->name()] = "(hidden)";
            continue;
        }
        if (f->is_repeated()) {
            nlohmann::json list = nlohmann::json::array();
            for (int i = 0; i < r.FieldSize(message, f); ++i)
                list.push_back(Value(message, r, *f, i));
            out[f->name()] = std::move(list);
        } else {
            out[f->name()] = Value(message, r, *f, 0);
        }
    }
    return out;
}

// An id without an entry gives an empty name, which NewMessage turns into a null message.
std::string MessageName(int id) {
    const auto* entry =
        ProtoNetWorkMessage::FindGameCodeEntry(static_cast<ProtoNetWorkMessage::GameCode>(id));
    return entry ? std::string(entry->className) : std::string();
}

namespace {

std::unique_ptr<Message> NewMessage(const std::string& name) {
    const auto* type = name.empty()
                           ? nullptr
                           : google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
                                 "ProtoNetWorkMessage." + name);
    if (!type)
        return nullptr;
    // The prototype belongs to the factory; New makes a separate message that the caller owns.
    return std::unique_ptr<Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

}  // namespace

bool BodyDecodes(int id, const std::string& body, std::string* error) {
    const auto message = NewMessage(MessageName(id));
    // An id without a message class has nothing to be checked against and passes. The error text
    // is written only on failure, and the pointer may be null.
    if (!message)
        return true;
    std::string why;
    if (ProtoNetWorkMessage::Decode(*message, body.data(), body.size(), &why))
        return true;
    if (error)
        *error = "the body of " + std::to_string(id) + " (" + MessageName(id) + ") does not decode" +
                 (why.empty() ? std::string() : ": " + why);
    return false;
}

FrameLog::~FrameLog() {
    if (m_file)
        std::fclose(m_file);
}

bool FrameLog::Open(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_file)
        std::fclose(m_file);
    m_file = std::fopen(path.c_str(), "a");
    // Worked out from both outputs, so a file that fails to open does not silence a listener.
    m_on = m_file || m_listener;
    return m_file != nullptr;
}

void FrameLog::SetListener(Listener listener) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_listener = std::move(listener);
    m_on = m_file || m_listener;
}

namespace {

std::atomic<double> g_clockRate{1.0};
std::atomic<std::int64_t> g_spedFromMs{0};

std::int64_t RealNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Real time until a rate is set, then the real time of that call plus the scaled time since. With
// rate 10 set at 1000 ms, a real 1500 ms reads 1000 + 500 * 10 = 6000.
std::int64_t FrameLog::NowMs() {
    const std::int64_t real = RealNowMs();
    const double rate = g_clockRate.load(std::memory_order_relaxed);
    if (rate == 1.0)
        return real;
    const std::int64_t from = g_spedFromMs.load(std::memory_order_relaxed);
    return from + static_cast<std::int64_t>(static_cast<double>(real - from) * rate);
}

void FrameLog::SetClockRate(double rate) {
    // Each call starts again from real time, so the lead gained under an earlier rate is not
    // carried over. A rate of zero or below becomes 1.
    g_spedFromMs = RealNowMs();
    g_clockRate = rate > 0 ? rate : 1.0;
}

double FrameLog::ClockRate() {
    return g_clockRate.load(std::memory_order_relaxed);
}

void FrameLog::Frame(const std::string& server, const std::string& dir, int conn, int id,
                     const std::string& body) {
    // Looking up and decoding the message is the costly part, so it is skipped while there is no
    // output.
    if (!m_on)
        return;
    nlohmann::json line = {{"ms", NowMs()}, {"server", server}, {"dir", dir},         {"conn", conn},
                           {"id", id},      {"name", ""},       {"size", body.size()}};
    const std::string name = MessageName(id);
    line["name"] = name;
    const auto message = NewMessage(name);
    if (!message) {
        // The line is still written, with id and size, so unknown traffic shows up in the log.
        line["error"] = "no message class for this id";
    } else {
        std::string error;
        if (ProtoNetWorkMessage::Decode(*message, body.data(), body.size(), &error))
            line["fields"] = MessageFields(*message);
        else
            line["error"] = error.empty() ? "the body does not decode" : error;
    }
    Write(line);
}

void FrameLog::Event(const std::string& server, const std::string& dir, int conn, const std::string& reason) {
    Write({{"ms", NowMs()}, {"server", server}, {"dir", dir}, {"conn", conn}, {"reason", reason}});
}

// Records only the size of the data, not its bytes.
void FrameLog::Raw(const std::string& server, int conn, const std::string& what, std::size_t size) {
    Write({{"ms", NowMs()},
           {"server", server},
           {"dir", "raw"},
           {"conn", conn},
           {"what", what},
           {"size", size}});
}

void FrameLog::Write(const nlohmann::json& line) {
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default one
    // would throw. No indent is used and line breaks inside strings are escaped, so a record stays
    // on one line. Done before locking to hold the lock briefly.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_file) {
        std::fputs(text.c_str(), m_file);
        std::fputc('\n', m_file);
        // Flushed per line so that the log can be followed live and keeps its last lines if the
        // process dies.
        std::fflush(m_file);
    }
    // Called with the lock held: a listener must not log, open a file or set a listener on this
    // same object, or it would wait for itself.
    if (m_listener)
        m_listener(text);
}

}  // namespace DevServer
