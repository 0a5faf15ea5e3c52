#pragma once

// Shared by the build-time generators: the descriptor set protoc wrote, rebuilt into a pool.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace Codegen {

struct DescriptorSet {
    google::protobuf::DescriptorPool pool;
    // The protocol's own files, in the order protoc wrote them.
    std::vector<const google::protobuf::FileDescriptor*> files;

    bool Contains(const google::protobuf::FileDescriptor* file) const {
        for (const auto* f : files)
            if (f == file)
                return true;
        return false;
    }
};

// False (and the reason on stderr) when the set cannot be read or built.
inline bool LoadDescriptorSet(const std::string& path, DescriptorSet& out) {
    google::protobuf::FileDescriptorSet set;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in || !set.ParseFromIstream(&in)) {
            std::cerr << "cannot read descriptor set " << path << "\n";
            return false;
        }
    }
    // The message options extend descriptor.proto, which the set does not carry: the library's own
    // copy is the one protoc compiled against.
    google::protobuf::FileDescriptorProto descriptorProto;
    google::protobuf::FileDescriptorProto::descriptor()->file()->CopyTo(&descriptorProto);
    if (!out.pool.BuildFile(descriptorProto)) {
        std::cerr << "cannot build " << descriptorProto.name() << "\n";
        return false;
    }
    for (const auto& proto : set.file()) {
        if (proto.name() == descriptorProto.name())
            continue;
        const google::protobuf::FileDescriptor* file = out.pool.BuildFile(proto);
        if (!file) {
            std::cerr << "cannot build " << proto.name() << "\n";
            return false;
        }
        out.files.push_back(file);
    }
    return true;
}

inline std::string BaseName(const std::string& file) {
    auto slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    auto dot = base.rfind(".proto");
    return dot == std::string::npos ? base : base.substr(0, dot);
}

inline bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Leaves an unchanged file alone, so that what includes it is not rebuilt.
inline bool WriteIfChanged(const std::string& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == text)
                return true;
        }
    }
    return Write(path, text);
}

}  // namespace Codegen
