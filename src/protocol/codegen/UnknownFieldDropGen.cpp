// Build-time generator: reads the descriptor set protoc wrote for the protocol's .proto files and
// writes, per file, typed functions that clear the unknown fields of a message and of every record
// it holds. Reflection does the same walk several times slower than the parse itself.
//
//   orrin_protocol_dropgen <descriptor set> <output dir>
//
// Output: UnknownFieldDrop.h (declarations for every class) and <file>.drop.cc for each file. The
// helpers the functions call are in protocol/UnknownFieldWalk.h.
#include <google/protobuf/descriptor.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DescriptorSet.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// protoc's C++ accessors: the lower-cased field name, with "_" appended to C++ keywords.
std::string Accessor(const FieldDescriptor* field) {
    static const std::set<std::string> keywords = {
        "NULL",          "alignas",      "alignof",   "and",        "and_eq",
        "asm",           "auto",         "bitand",    "bitor",      "bool",
        "break",         "case",         "catch",     "char",       "class",
        "compl",         "const",        "constexpr", "const_cast", "continue",
        "decltype",      "default",      "delete",    "do",         "double",
        "dynamic_cast",  "else",         "enum",      "explicit",   "export",
        "extern",        "false",        "float",     "for",        "friend",
        "goto",          "if",           "inline",    "int",        "long",
        "mutable",       "namespace",    "new",       "noexcept",   "not",
        "not_eq",        "nullptr",      "operator",  "or",         "or_eq",
        "private",       "protected",    "public",    "register",   "reinterpret_cast",
        "return",        "short",        "signed",    "sizeof",     "static",
        "static_assert", "static_cast",  "struct",    "switch",     "template",
        "this",          "thread_local", "throw",     "true",       "try",
        "typedef",       "typeid",       "typename",  "union",      "unsigned",
        "using",         "virtual",      "void",      "volatile",   "wchar_t",
        "while",         "xor",          "xor_eq",    "char8_t",    "char16_t",
        "char32_t",      "concept",      "consteval", "constinit",  "co_await",
        "co_return",     "co_yield",     "requires",
    };
    std::string name = field->name();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (keywords.count(name))
        name += "_";
    return name;
}

// C++ namespace of a class: its package with "::" between the parts.
std::string Namespace(const Descriptor* d) {
    std::string ns;
    for (char c : d->file()->package()) {
        if (c == '.')
            ns += "::";
        else
            ns += c;
    }
    return ns;
}

std::string Qualified(const Descriptor* d) {
    return "::" + Namespace(d) + "::" + d->name();
}

bool HoldsRecords(const Descriptor* d) {
    for (int i = 0; i < d->field_count(); ++i) {
        if (d->field(i)->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            return true;
    }
    return false;
}

// The statements of one class's walk, over `m` at `depth`.
std::string WalkBody(const Descriptor* d) {
    std::ostringstream cc;
    cc << "    if (!::ProtoNetWorkMessage::detail::ClearUnknown(m, depth))\n        return false;\n";
    for (int j = 0; j < d->field_count(); ++j) {
        const FieldDescriptor* f = d->field(j);
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        std::string a = Accessor(f);
        // A record without records of its own is checked in place: most bodies hold only
        // those, and a call per record costs more than its check.
        std::string drop = HoldsRecords(f->message_type())
                               ? "::" + Namespace(f->message_type()) + "::detail::DropUnknown"
                               : "::ProtoNetWorkMessage::detail::ClearUnknown";
        // By index: an empty field, the usual case, costs one load.
        if (f->is_repeated())
            cc << "    for (int i = 0, n = m." << a << "_size(); i < n; ++i)\n        if (!" << drop
               << "(*m.mutable_" << a << "(i), depth + 1))\n            return false;\n";
        else
            cc << "    if (m.has_" << a << "() && !" << drop << "(*m.mutable_" << a
               << "(), depth + 1))\n        return false;\n";
    }
    cc << "    return true;\n";
    return cc.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <descriptor set> <output dir>\n";
        return 2;
    }
    Codegen::DescriptorSet set;
    if (!Codegen::LoadDescriptorSet(argv[1], set))
        return 1;
    const std::vector<const FileDescriptor*>& files = set.files;
    const std::string dir = argv[2];

    std::ostringstream h;
    h << "// Generated from the protocol's .proto files at build time; do not edit.\n#pragma once\n\n"
      << "namespace ProtoNetWorkMessage::detail {\n// False for a class without records of its own.\n"
      << "template <class T>\ninline constexpr bool kHoldsRecords = true;\n}  // namespace "
         "ProtoNetWorkMessage::detail\n\n";
    for (const FileDescriptor* file : files) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* d = file->message_type(i);
            if (d->nested_type_count() > 0) {
                std::cerr << d->full_name() << ": nested types are not supported\n";
                return 1;
            }
            std::string ns = Namespace(d);
            h << "namespace " << ns << " {\nclass " << d->name() << ";\nnamespace detail {\nbool DropUnknown("
              << d->name() << "& message, int depth);\n}\n}  // namespace " << ns << "\n";
            if (!HoldsRecords(d))
                h << "template <>\ninline constexpr bool ::ProtoNetWorkMessage::detail::kHoldsRecords<"
                  << Qualified(d) << "> = false;\n";
        }
    }
    if (!Codegen::Write(dir + "/UnknownFieldDrop.h", h.str()))
        return 1;

    for (const FileDescriptor* file : files) {
        std::ostringstream cc;
        std::string base = Codegen::BaseName(file->name());
        cc << "// Generated from " << file->name() << " at build time; do not edit.\n"
           << "#include \"protocol/UnknownFieldDrop.h\"\n#include \"protocol/UnknownFieldWalk.h\"\n"
           << "#include \"protocol/" << base << ".pb.h\"\n";
        for (int i = 0; i < file->dependency_count(); ++i) {
            // descriptor.proto (for the message options) is the library's, not ours.
            if (set.Contains(file->dependency(i)))
                cc << "#include \"protocol/" << Codegen::BaseName(file->dependency(i)->name()) << ".pb.h\"\n";
        }
        cc << "\n";
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* d = file->message_type(i);
            cc << "bool ::" << Namespace(d) << "::detail::DropUnknown(" << Qualified(d)
               << "& m, int depth) {\n"
               << WalkBody(d) << "}\n\n";
        }
        if (file->message_type_count() > 0) {
            cc << "namespace {\n\n";
            // What the decode calls is the walk itself, written out again at depth 0: a thunk that
            // called DropUnknown would cost a call per body.
            for (int i = 0; i < file->message_type_count(); ++i) {
                const Descriptor* d = file->message_type(i);
                cc << "bool Drop_" << d->name()
                   << "(google::protobuf::Message& base) {\n    auto& m = static_cast<" << Qualified(d)
                   << "&>(base);\n    constexpr int depth = 0;\n"
                   << WalkBody(d) << "}\n\n";
            }
            cc << "const ProtoNetWorkMessage::detail::DropEntry kEntries[] = {\n";
            for (int i = 0; i < file->message_type_count(); ++i) {
                const Descriptor* d = file->message_type(i);
                cc << "    {&typeid(" << Qualified(d) << "), &Drop_" << d->name() << "},\n";
            }
            cc << "};\n\nconst bool kRegistered = ProtoNetWorkMessage::detail::RegisterUnknownDrops(\n"
                  "    kEntries, static_cast<int>(sizeof kEntries / sizeof kEntries[0]));\n\n}  // "
                  "namespace\n";
        }
        if (!Codegen::Write(dir + "/" + base + ".drop.cc", cc.str()))
            return 1;
    }
    return 0;
}
