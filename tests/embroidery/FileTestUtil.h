/*
 * Gives the file tests what they need for a round trip in memory: build a sample design, write it
 * to a byte image, read or patch single fields in that image, load it again and compare the two
 * designs. Images are written with a fixed clock, so a time stored in them is the same on each
 * run. Failed reads can be looked at in two ways, as a plain false through ReadImage or as the
 * thrown code through ReadErrorCode.
 */
#pragma once

// Helpers for the design file tests: designs to write, images to read, a fixed clock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "embroidery/EmbData.h"
#include "embroidery/EmbFile.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Clock.h"
#include "tests/embroidery/DesignBuilder.h"

namespace filetest {

inline const platform::FixedClock& TestClock() {
    // A function-local static is built once and lives until the program ends, so the reference
    // given to a file object stays valid.
    static const platform::FixedClock clock(platform::DateTime{2023, 11, 5, 14, 30, 9});
    return clock;
}

// A design of `layers` layers: a leading move, a few stitches per layer and the end word.
inline std::unique_ptr<CEmbData> SampleDesign(int layers = 2, int stitchesPerLayer = 5) {
    testutil::Words w;
    w.Mv(20, -10).St(0, 0);
    for (int l = 0; l < layers; ++l) {
        if (l > 0) {
            // A colour change goes before each layer except the first, so the words hold layers -
            // 1 changes and agree with the layer count passed to MakeDesign.
            w.Col(3, 4);
        }
        for (int i = 0; i < stitchesPerLayer; ++i) {
            // The x step depends on the layer and the y step alternates, so swapped layers or lost
            // stitches change the words.
            w.St(10 + l, (i % 2) ? 7 : -5);
        }
    }
    w.End();
    auto d = testutil::MakeDesign(w, layers);
    for (int l = 0; l < layers; ++l) {
        d->m_layers[static_cast<std::size_t>(l)].m_threadType = 13 + l;
    }
    return d;
}

inline tagColorData CustomColor(std::uint8_t red, std::uint8_t brand, std::int32_t code, const char* name) {
    tagColorData c;
    c.m_red = red;
    c.m_green = 20;
    c.m_blue = 30;
    c.m_brand = brand;
    c.m_threadCode = code;
    c.SetName(name);
    return c;
}

inline std::vector<std::uint8_t> WriteImage(int type, CEmbData* design, std::vector<CEmbNode*> nodes = {},
                                            int hoop = 15) {
    CEmbFile file(type);
    file.SetClock(TestClock());
    file.m_hoopCode = hoop;
    std::vector<std::uint8_t> image;
    // A failed write is recorded but does not stop the test, and the image is then returned as
    // WriteMemory left it.
    EXPECT_TRUE(file.WriteMemory(design, nodes, image));
    return image;
}

inline std::int32_t I32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    platform::BinaryReader r(bytes);
    r.Seek(offset);
    return r.I32();
}

inline void PutI32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t v) {
    for (int i = 0; i < 4; ++i) {
        // Stores the low byte first; -2 becomes FE FF FF FF. The four bytes must already exist,
        // because the index is not checked.
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    }
}

// The fields a round trip must keep.
inline void ExpectSameDesign(const CEmbData& a, const CEmbData& b) {
    // ASSERT leaves this function at once, so the loop never indexes layers that b does not have.
    // The calling test itself runs on.
    ASSERT_EQ(a.m_layerCount, b.m_layerCount);
    for (int i = 0; i < a.m_layerCount; ++i) {
        const CLayerInfo& x = a.m_layers[static_cast<std::size_t>(i)];
        const CLayerInfo& y = b.m_layers[static_cast<std::size_t>(i)];
        EXPECT_EQ(x.m_colorIndex, y.m_colorIndex) << "layer " << i;
        EXPECT_EQ(x.m_threadType, y.m_threadType) << "layer " << i;
        EXPECT_EQ(x.m_isCustom, y.m_isCustom) << "layer " << i;
        // The custom colour is compared only for layers that use one, so a difference in an unused
        // colour does not count.
        if (x.m_isCustom) {
            EXPECT_EQ(x.m_customColor, y.m_customColor) << "layer " << i;
        }
    }
    // Copied into vectors so that the whole sequences can be compared, and printed when they
    // differ.
    EXPECT_EQ(std::vector<std::uint16_t>(a.Words().begin(), a.Words().end()),
              std::vector<std::uint16_t>(b.Words().begin(), b.Words().end()));
    EXPECT_EQ(a.m_stitchState, b.m_stitchState);
    EXPECT_EQ(a.m_extents, b.m_extents);
}

inline std::string TestData(const std::string& name) {
    return std::string(BRODALINE_TESTDATA_DIR) + "/" + name;
}

} // namespace filetest

namespace filetest {

// The error code the format reader throws for an image (0 when it reads, -1 for a
// bounded-reader error, which the file object also turns into a failed read).
inline int ReadErrorCode(int type, const std::vector<std::uint8_t>& bytes) {
    // Calls the format's reader directly instead of ReadMemory, which reports only success or
    // failure, so the test can see which code was thrown.
    CEmbFile file(type);
    CEmbData design;
    platform::BinaryReader r(bytes);
    try {
        switch (type) {
        case EMB_FILE_OVM: file.ReadOvm(r, &design); break;
        case EMB_FILE_OVMPLUS: file.ReadOvmPlus(r, &design); break;
        case EMB_FILE_OVZ: file.ReadOvz(r, &design); break;
        // Any type not listed above is read as DST.
        default: file.ReadDst(r, &design); break;
        }
    } catch (CEmbFile::FileErrorInfo e) {
        return e;
    } catch (const platform::FormatError&) {
        return -1;
    }
    return 0;
}

// The caller supplies the file object and can therefore inspect it after the read.
inline bool ReadImage(CEmbFile& file, const std::vector<std::uint8_t>& bytes, CEmbData& design) {
    return file.ReadMemory(bytes.data(), bytes.size(), &design);
}

} // namespace filetest
