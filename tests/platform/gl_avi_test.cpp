// The goal clip video writer: full frames and Motion-JPEG written and read back frame by frame, refused names, damaged files.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "lienzo_carpetatemporal.h"
#include "platform/lienzo/gl/avi.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {
// Drives the video writer and the reader against each other inside a folder of the engine's own
// for the test. A clip is written in a fixed order: Init takes the size, depth, name and
// compressor, InitSave starts it, CopyStreamData adds one picture a call, and Close puts the file
// under its name. CAviLectura then opens that name and hands pictures back by index, to be
// compared with what FrameAvi builds again from the same index.
class PruebaAvi : public CarpetaMotorTemporal {
protected:
    // Frame k: a vertical bar at column 4k over a background that changes with k.
    static std::vector<uint32_t> FrameAvi(int k, int w, int h)
    {
        std::vector<uint32_t> p(static_cast<std::size_t>(w) * h);
        // The bar fills columns 8k to 8k + 7 (k = 2: 16 to 23). Red is k * 40 and green y * 2, so
        // a picture out of order or with its rows upside down fails the comparison. Keep k at 6 or
        // less and y at 127 or less, or a channel spills into the next one.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p[static_cast<std::size_t>(y) * w + x] =
                    (x / 8 == k) ? 0xFFFFFFFFu : 0xFF000000u | (static_cast<uint32_t>(k * 40) << 16) | (static_cast<uint32_t>(y * 2) << 8) | 0x30;
        return p;
    }
};
}  // namespace

TEST_F(PruebaAvi, FullFramesReadBackExactly)
{
    CAviOut avi;
    ASSERT_EQ(avi.Init(40, 30, 32, "goles\\clip.avi", CAviOut::kDIB), 0);
    ASSERT_EQ(avi.InitSave(), 0);
    for (int k = 0; k < 4; ++k) {
        const std::vector<uint32_t> f = FrameAvi(k, 40, 30);
        ASSERT_EQ(avi.CopyStreamData(f.data(), 40), 0);
    }
    // Not there under its name until it is complete.
    EXPECT_FALSE(std::ifstream(Real("goles/clip.avi")).good());
    ASSERT_EQ(avi.Close(), 0);
    CAviLectura l;
    ASSERT_TRUE(l.Abre("goles\\clip.avi"));
    EXPECT_EQ(l.Frames(), 4);
    EXPECT_EQ(l.Ancho(), 40);
    EXPECT_EQ(l.Alto(), 30);
    EXPECT_EQ(l.Rate(), 15u);
    // One second over 15 frames is 66666.67 microseconds, with the fraction dropped.
    EXPECT_EQ(l.MicrosegundosFrame(), 66666u);
    EXPECT_EQ(l.Compresor(), CAviOut::kDIB);
    std::vector<uint32_t> p;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(l.Frame(k, p));
        EXPECT_EQ(p, FrameAvi(k, 40, 30)) << "frame " << k;
    }
    // Indices run from 0 to 3, so 4 is the first one past the end.
    EXPECT_FALSE(l.Frame(4, p));
}

TEST_F(PruebaAvi, MotionJpegFramesReadBackClose)
{
    CAviOut::MakeCompressorList();
    ASSERT_EQ(CAviOut::lstCompressors.size(), 2u);
    // The code is copied out before the list is emptied, so Init can still be given it afterwards.
    const uint32_t mjpg = CAviOut::Compressor(1);
    CAviOut::CleanCompressorList();
    EXPECT_TRUE(CAviOut::lstCompressors.empty());
    CAviOut avi;
    ASSERT_EQ(avi.Init(48, 32, 32, "goles\\mj.avi", mjpg), 0);
    ASSERT_EQ(avi.InitSave(), 0);
    for (int k = 0; k < 3; ++k) {
        const std::vector<uint32_t> f = FrameAvi(k, 48, 32);
        ASSERT_EQ(avi.CopyStreamData(f.data(), 48), 0);
    }
    ASSERT_EQ(avi.Close(), 0);
    CAviLectura l;
    ASSERT_TRUE(l.Abre("goles\\mj.avi"));
    ASSERT_EQ(l.Frames(), 3);
    EXPECT_EQ(l.Compresor(), CAviOut::kMJPG);
    std::vector<uint32_t> p;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(l.Frame(k, p));
        // The bar's middle is white, a pixel far from it the frame's background.
        const uint32_t barra = p[16 * 48 + k * 8 + 4], fondo = p[16 * 48 + 40];
        // JPEG loses detail, so only near values are asked for. Green tells the two apart: 255 in
        // the bar, 32 in the background at row 16.
        EXPECT_GT((barra >> 8) & 0xFF, 230u) << k;
        const int rojo = static_cast<int>((fondo >> 16) & 0xFF);
        // Column 40 lies in the sixth group of eight, which no bar reaches for k up to 2. The
        // expected reds are 0, 40 and 80.
        EXPECT_NEAR(rojo, k * 40, 8) << k;
    }
}

TEST_F(PruebaAvi, NamesThatClimbOrNameFoldersAreRefused)
{
    CAviOut avi;
    for (const char* ruta : {"goles\\..\\..\\fuera.avi", "goles\\a/b.avi", "/tmp/x.avi", "goles\\..avi"})
        EXPECT_EQ(avi.Init(16, 16, 32, ruta, CAviOut::kDIB), -1) << ruta;
    EXPECT_EQ(avi.Init(0, 16, 32, "goles\\x.avi", CAviOut::kDIB), -1);
    EXPECT_EQ(avi.Init(16, 16, 8, "goles\\x.avi", CAviOut::kDIB), -1);
    EXPECT_EQ(avi.Init(16, 16, 32, "goles\\x.avi", 0x12345678u), -1);
    // The same object has been through seven refused Init calls by now.
    EXPECT_EQ(avi.InitSave(), -1);  // nothing accepted: the save cannot start
    EXPECT_EQ(avi.CopyStreamData(nullptr, 16), -1);
}

TEST_F(PruebaAvi, UnfinishedVideoLeavesNoFileAndDamagedFilesAreRefused)
{
    {
        // The inner block destroys the writer without a Close, which is the case under test.
        CAviOut avi;
        ASSERT_EQ(avi.Init(16, 16, 24, "goles\\corte.avi", CAviOut::kDIB), 0);
        ASSERT_EQ(avi.InitSave(), 0);
        const std::vector<uint32_t> f = FrameAvi(0, 16, 16);
        ASSERT_EQ(avi.CopyStreamData(f.data(), 16), 0);
    }
    EXPECT_FALSE(std::ifstream(Real("goles/corte.avi")).good());
    // Any name beginning with corte.avi counts, so a working file with a suffix added would be
    // caught too.
    for (const auto& e : std::filesystem::directory_iterator(Real("goles")))
        EXPECT_NE(e.path().filename().string().rfind("corte.avi", 0), 0u) << "left behind: " << e.path();

    CAviOut avi;
    ASSERT_EQ(avi.Init(16, 16, 24, "goles\\bien.avi", CAviOut::kDIB), 0);
    ASSERT_EQ(avi.InitSave(), 0);
    const std::vector<uint32_t> f = FrameAvi(1, 16, 16);
    ASSERT_EQ(avi.CopyStreamData(f.data(), 16), 0);
    ASSERT_EQ(avi.Close(), 0);
    std::ifstream in(Real("goles/bien.avi"), std::ios::binary);
    std::vector<char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Makes sure that 100 bytes really is a cut and that the bytes changed below exist.
    ASSERT_GT(d.size(), 300u);
    CAviLectura l;
    std::vector<uint32_t> p;
    ASSERT_TRUE(l.Abre("goles\\bien.avi"));
    ASSERT_TRUE(l.Frame(0, p));
    // 24 bits hold no alpha; the pictures match because FrameAvi's pixels are all opaque.
    EXPECT_EQ(p, f);
    // Cut short, and with a chunk size beyond the file.
    std::ofstream(Real("goles/corto.avi"), std::ios::binary).write(d.data(), 100);
    EXPECT_FALSE(l.Abre("goles\\corto.avi"));
    std::vector<char> malo = d;
    // In a RIFF file bytes 16 to 19 are the first list's size, lowest byte first. Three bytes of
    // FF make it at least 16777215, far more than this small clip holds.
    malo[16] = '\xFF';
    malo[17] = '\xFF';
    malo[18] = '\xFF';
    std::ofstream(Real("goles/malo.avi"), std::ios::binary).write(malo.data(), static_cast<std::streamsize>(malo.size()));
    EXPECT_FALSE(l.Abre("goles\\malo.avi"));
    EXPECT_FALSE(l.Abre("goles\\ninguno.avi"));
    // A pipe under a clip's name is refused at once, not waited on for a writer.
    ASSERT_EQ(::mkfifo(Real("goles/tubo.avi").c_str(), 0600), 0);
    EXPECT_FALSE(l.Abre("goles\\tubo.avi"));
}

TEST_F(PruebaAvi, DeviceFramesAtTheVideoSize)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << d.Error();
    CAviOut avi;
    ASSERT_EQ(avi.Init(80, 60, 32, "goles\\disp.avi", CAviOut::kDIB), 0);
    ASSERT_EQ(avi.InitSave(), 0);
    d.Clear(0xFF000000u);
    d.DrawRect(0, 0, 80, 120, 0xFFFF0000u);
    ASSERT_EQ(avi.CopyStreamData(d), 0);
    d.Clear(0xFF0000FFu);
    ASSERT_EQ(avi.CopyStreamData(d), 0);
    ASSERT_EQ(avi.Close(), 0);
    CAviLectura l;
    ASSERT_TRUE(l.Abre("goles\\disp.avi"));
    ASSERT_EQ(l.Frames(), 2);
    std::vector<uint32_t> p;
    ASSERT_TRUE(l.Frame(0, p));
    // The picture is halved each way, so column 10 comes from about column 20 of the device,
    // inside the red half, and column 70 from about 140, outside it.
    EXPECT_EQ(p[30 * 80 + 10], 0xFFFF0000u);
    EXPECT_EQ(p[30 * 80 + 70], 0xFF000000u);
    ASSERT_TRUE(l.Frame(1, p));
    EXPECT_EQ(p[30 * 80 + 10], 0xFF0000FFu);
}
