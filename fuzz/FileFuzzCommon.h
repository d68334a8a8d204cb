#pragma once

// Shared body of the design file fuzz targets: read an image with one file type, build a
// node from every edit item, and write back whatever was read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"

inline void FuzzReadDesignImage(int type, EmbLibraryVariant variant, const std::uint8_t* data, std::size_t size) {
    CEmbFile file(type, variant);
    CEmbData design;
    if (!file.ReadMemory(data, size, &design)) {
        return;
    }
    std::vector<std::unique_ptr<CEmbData>> nodes;
    for (int i = 0; i < file.m_itemCount; ++i) {
        if (auto node = file.CreateItemData(i)) {
            nodes.push_back(std::move(node));
        }
    }
    std::vector<CEmbNode*> list;
    for (auto& node : nodes) {
        list.push_back(node.get());
    }
    const int writeType = type == EMB_FILE_DST || type == EMB_FILE_VQS ? EMB_FILE_OVZ : type;
    CEmbFile writer(writeType, variant);
    std::vector<std::uint8_t> image;
    if (writer.WriteMemory(&design, list, image)) {
        CEmbFile again(writeType, variant);
        CEmbData back;
        again.ReadMemory(image.data(), image.size(), &back);
    }
}
