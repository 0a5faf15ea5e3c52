// Build-time generator: the message ids. Each class that is sent under an id carries it in its
// .proto declaration (the options of options.proto); the few ids that name no class are listed in
// codes_without_class.txt. Writes:
//
//   GameCode.h           the enumeration, in value order
//   GameCodeEntryTable.h one row per enumerator with the class it names (for GameCodeEntries.cpp)
//   MessageIdTable.h     MessageId<T> for every class with an id, and the list of those classes
//
//   orrin_protocol_gamecodegen <descriptor set> <codes without class> <output dir>
//
// Two declarations of one value or one name, or an id out of the frames' int16 range, fail the build.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DescriptorSet.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

constexpr int kMaxId = 32767;

struct Code {
    int value = 0;
    std::string entry;
    // Empty for the entries that name no class.
    std::string className;
    std::string where;
};

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The generator does not link the options' generated class, so their values sit among the unknown
// fields of the options the pool was built with.
const UnknownField* FindOption(const Descriptor* d, int number) {
    const auto& options = d->options();
    const UnknownFieldSet& fields = options.GetReflection()->GetUnknownFields(options);
    const UnknownField* found = nullptr;
    for (int i = 0; i < fields.field_count(); ++i)
        if (fields.field(i).number() == number)
            found = &fields.field(i);  // the last one wins, as in a parse
    return found;
}

bool ReadClassCodes(const Codegen::DescriptorSet& set, std::vector<Code>& codes) {
    const FieldDescriptor* idOption = set.pool.FindExtensionByName("ProtoNetWorkMessage.message_id");
    const FieldDescriptor* nameOption = set.pool.FindExtensionByName("ProtoNetWorkMessage.game_code");
    if (!idOption || !nameOption) {
        std::cerr << "options.proto is not part of the descriptor set\n";
        return false;
    }
    bool ok = true;
    for (const auto* file : set.files) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* d = file->message_type(i);
            const UnknownField* id = FindOption(d, idOption->number());
            const UnknownField* name = FindOption(d, nameOption->number());
            if (!id && !name)
                continue;
            const std::string where = file->name() + ": " + d->name();
            if (!id || !name || id->type() != UnknownField::TYPE_VARINT ||
                name->type() != UnknownField::TYPE_LENGTH_DELIMITED) {
                std::cerr << where << ": a class with an id declares both message_id and game_code\n";
                ok = false;
                continue;
            }
            Code code;
            // int32 options travel sign-extended to 64 bits.
            const auto raw = static_cast<std::int64_t>(id->varint());
            code.value = raw < 0 || raw > kMaxId ? -1 : static_cast<int>(raw);
            code.entry = name->length_delimited();
            code.className = d->name();
            code.where = where;
            if (code.value < 1) {
                std::cerr << where << ": message_id " << raw << " is outside 1.." << kMaxId << "\n";
                ok = false;
                continue;
            }
            codes.push_back(std::move(code));
        }
    }
    return ok;
}

bool ReadCodesWithoutClass(const std::string& path, std::vector<Code>& codes) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        return false;
    }
    bool ok = true;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        long long value = -1;
        Code code;
        std::string extra;
        code.where = path + ":" + std::to_string(number);
        if (!(fields >> value >> code.entry) || (fields >> extra) || value < 0 || value > kMaxId) {
            std::cerr << code.where << ": expected a value from 0 to " << kMaxId << " and a name\n";
            ok = false;
            continue;
        }
        code.value = static_cast<int>(value);
        codes.push_back(std::move(code));
    }
    return ok;
}

bool CheckUnique(std::vector<Code>& codes) {
    bool ok = true;
    std::map<int, const Code*> byValue;
    std::map<std::string, const Code*> byName;
    for (const Code& c : codes) {
        if (!IsIdentifier(c.entry)) {
            std::cerr << c.where << ": \"" << c.entry << "\" is not an enumerator name\n";
            ok = false;
        }
        if (auto [it, added] = byValue.emplace(c.value, &c); !added) {
            std::cerr << c.where << ": id " << c.value << " is already " << it->second->entry << " ("
                      << it->second->where << ")\n";
            ok = false;
        }
        if (auto [it, added] = byName.emplace(c.entry, &c); !added) {
            std::cerr << c.where << ": " << c.entry << " is already declared (" << it->second->where << ")\n";
            ok = false;
        }
    }
    std::sort(codes.begin(), codes.end(), [](const Code& a, const Code& b) { return a.value < b.value; });
    return ok;
}

constexpr const char* kBanner =
    "// Generated at build time from the message options in src/protocol/*.proto and\n"
    "// src/protocol/codes_without_class.txt; do not edit.\n";

std::string GameCodeHeader(const std::vector<Code>& codes) {
    std::ostringstream h;
    h << kBanner << "#pragma once\n\n#include <cstdint>\n\nnamespace ProtoNetWorkMessage {\n\n"
      << "// Message ids as the frames carry them (as int16).\n"
      << "enum class GameCode : std::int32_t {\n";
    for (const Code& c : codes)
        h << "    " << c.entry << " = " << c.value << ",\n";
    h << "};\n\n}  // namespace ProtoNetWorkMessage\n";
    return h.str();
}

std::string EntryTableHeader(const std::vector<Code>& codes) {
    std::ostringstream h;
    h << kBanner << "#pragma once\n\n#include \"protocol/GameCodeEntries.h\"\n\n"
      << "namespace ProtoNetWorkMessage::detail {\n\n"
      << "inline constexpr GameCodeEntry kGameCodeEntries[] = {\n";
    for (const Code& c : codes)
        h << "    {GameCode::" << c.entry << ", \"" << c.entry << "\", \"" << c.className << "\"},\n";
    h << "};\n\n}  // namespace ProtoNetWorkMessage::detail\n";
    return h.str();
}

std::string MessageIdTableHeader(const std::vector<Code>& codes) {
    std::ostringstream h;
    h << kBanner
      << "#pragma once\n\n// Included by protocol/MessageId.h.\n\nnamespace ProtoNetWorkMessage {\n\n";
    for (const Code& c : codes)
        if (!c.className.empty())
            h << "class " << c.className << ";\n";
    h << "\n";
    for (const Code& c : codes)
        if (!c.className.empty())
            h << "template <>\nstruct MessageId<" << c.className
              << "> {\n    static constexpr GameCode value = GameCode::" << c.entry << ";\n};\n";
    h << "\n// Every class that has an id, in id order (for checks that walk them all).\n"
      << "using IdentifiedMessages = MessageTypeList<";
    bool first = true;
    for (const Code& c : codes) {
        if (c.className.empty())
            continue;
        h << (first ? "\n    " : ",\n    ") << c.className;
        first = false;
    }
    h << ">;\n\n}  // namespace ProtoNetWorkMessage\n";
    return h.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <descriptor set> <codes without class> <output dir>\n";
        return 2;
    }
    Codegen::DescriptorSet set;
    if (!Codegen::LoadDescriptorSet(argv[1], set))
        return 1;
    std::vector<Code> codes;
    bool ok = ReadClassCodes(set, codes);
    ok = ReadCodesWithoutClass(argv[2], codes) && ok;
    ok = CheckUnique(codes) && ok;
    if (!ok)
        return 1;
    const std::string dir = argv[3];
    if (!Codegen::WriteIfChanged(dir + "/GameCode.h", GameCodeHeader(codes)) ||
        !Codegen::WriteIfChanged(dir + "/GameCodeEntryTable.h", EntryTableHeader(codes)) ||
        !Codegen::WriteIfChanged(dir + "/MessageIdTable.h", MessageIdTableHeader(codes))) {
        std::cerr << "cannot write into " << dir << "\n";
        return 1;
    }
    return 0;
}
