/*
 * Checks that Image reads and writes PNG files correctly, by giving it real files on disk and
 * comparing the pixels or the error text. Decoding cases go from a PngFixture through PackRows and
 * WritePng to a file, which Image::LoadPNG reads back for comparison with a separately stated
 * expected pixel function. Refusal cases build their bytes as strings instead, either by damaging
 * the output of Valid or by assembling chunks by hand, because libpng's writer would not produce
 * them. The remaining tests cover special paths, round trips and the size limit. Every test works
 * in its own temporary folder, so they share only the constant tables.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Rgba8 = std::array<unsigned, 4>;

// What a fixture file holds, sample by sample at its own depth; written with libpng's full API
// so that every colour type, depth, palette, transparency chunk and interlace can be made.
struct PngFixture {
  // The case table fills these fields by position, so reordering them or inserting one in the
  // middle shifts the values of every case.
  int colorType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  bool interlaced = false;
  // Five pixels do not fill whole bytes below 8 bits (5, 10 or 20 bits a row), so the small cases
  // also cover the padding at the end of a row.
  int width = 5;
  int height = 3;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;  // tRNS of a palette file: may be shorter than the palette
  std::optional<png_color_16> key;     // tRNS of a grey or RGB file: the one transparent colour
  // Must be set, since PackRows calls it unchecked. Only the first Channels(colorType) values are
  // read; for a palette file the first one is the index.
  Rgba8 (*samples)(int x, int y) = nullptr;
};

// A palette file stores one index per pixel, not three colours, so it counts as one channel. RGBA
// takes the default branch.
int Channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    default: return 4;
  }
}

// Rows as a PNG stores them: samples below 8 bits packed from the high bit, 16 bits big-endian.
std::vector<std::vector<png_byte>> PackRows(const PngFixture& f) {
  const int channels = Channels(f.colorType);
  std::vector<std::vector<png_byte>> rows(f.height);
  for (int y = 0; y < f.height; ++y) {
    std::vector<png_byte>& row = rows[y];
    // Rounds up to whole bytes: 5 pixels of one 2-bit channel are 10 bits, (10 + 7) / 8 = 2 bytes.
    // The zero fill matters, because small samples are OR-ed into place below.
    row.assign((static_cast<std::size_t>(f.width) * channels * f.bitDepth + 7) / 8, 0);
    // Counts bits from the start of the row, across pixels and channels, so bit / 8 is the byte
    // and bit % 8 the position inside it.
    int bit = 0;
    for (int x = 0; x < f.width; ++x) {
      const Rgba8 s = f.samples(x, y);
      for (int c = 0; c < channels; ++c, bit += f.bitDepth) {
        if (f.bitDepth == 16) {
          row[bit / 8] = static_cast<png_byte>(s[c] >> 8);
          row[bit / 8 + 1] = static_cast<png_byte>(s[c]);
        } else {
          // At 2 bits, pixel 0 is shifted by 6 and pixel 3 by 0; pixel 4 has bit = 8 and starts
          // the next byte, again shifted by 6. At 8 bits the shift is 0. A sample wider than the
          // bit depth would spill into its neighbours.
          row[bit / 8] |= static_cast<png_byte>(s[c] << (8 - f.bitDepth - bit % 8));
        }
      }
    }
  }
  return rows;
}

bool WritePng(const std::filesystem::path& path, const PngFixture& f) {
  // The rows and their pointers are built before setjmp, so a jump out of libpng skips no
  // destructor of theirs. The pointers refer into rows, which must stay unchanged until the image
  // is written.
  std::vector<std::vector<png_byte>> rows = PackRows(f);
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows) rowPointers.push_back(row.data());
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Volatile because it is changed after setjmp and read after a possible longjmp; an ordinary
  // local would have an indeterminate value then.
  volatile bool written = false;
  // libpng reports an error by jumping back here with a non-zero value. The block is then skipped,
  // written stays false, and the clean-up below runs on both paths.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colorType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette and transparency must be set after the header, which fixes the colour type, and
    // before png_write_info, which writes them ahead of the image data.
    if (!f.palette.empty()) png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    if (!f.paletteAlpha.empty())
      png_set_tRNS(png, info, f.paletteAlpha.data(), static_cast<int>(f.paletteAlpha.size()), nullptr);
    // The key is compared with samples at the file's own depth. A grey file uses its gray field
    // and an RGB file its red, green and blue, hence the two helpers GreyKey and RgbKey.
    if (f.key) png_set_tRNS(png, info, nullptr, 0, &*f.key);
    png_write_info(png, info);
    png_write_image(png, rowPointers.data());  // all seven passes when interlaced
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return written;
}

// Both palettes must stay above kDecodeCases: objects at namespace scope are initialised in order
// of definition within a file, and the table copies these vectors.
const std::vector<png_color> kFourColours = {{200, 10, 20}, {0, 128, 255}, {30, 220, 90}, {255, 255, 0}};
// All sixteen entries differ, so a wrongly unpacked 4-bit index shows up as a wrong colour. The
// largest values, at i = 15, are 240 and 45, and green falls from 255 to 135, so nothing wraps in
// a byte.
const std::vector<png_color> kSixteenColours = [] {
  std::vector<png_color> colours;
  for (int i = 0; i < 16; ++i)
    colours.push_back(
        {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 8), static_cast<png_byte>(i * 3)});
  return colours;
}();

png_color_16 GreyKey(png_uint_16 grey) {
  png_color_16 key{};
  key.gray = grey;
  return key;
}
png_color_16 RgbKey(png_uint_16 r, png_uint_16 g, png_uint_16 b) {
  png_color_16 key{};
  key.red = r;
  key.green = g;
  key.blue = b;
  return key;
}

Rgba8 Opaque(png_color c) { return {c.red, c.green, c.blue, 255}; }

// The expected pixels are a function of their own, always in 8-bit RGBA, while the fixture's
// samples are in the file's depth and layout. Both are lambdas without captures, as a plain
// function pointer requires.
struct DecodeCase {
  const char* name;
  PngFixture file;
  Rgba8 (*expected)(int x, int y);
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase; without it, a failure would print the case as raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

// Files without a gAMA chunk, as ours are: decoding keeps every 8-bit value, so the expected
// bytes are the samples themselves (16-bit samples 0xXYXY give 0xXY).
const DecodeCase kDecodeCases[] = {
    {"palette, 8 bits",
     {PNG_COLOR_TYPE_PALETTE,
      8,
      false,
      5,
      3,
      kFourColours,
      {},
      {},
      [](int x, int y) { return Rgba8{static_cast<unsigned>((x + y) % 4)}; }},
     [](int x, int y) { return Opaque(kFourColours[(x + y) % 4]); }},
    {"palette, 2 bits, transparency for the first two entries",
     {PNG_COLOR_TYPE_PALETTE,
      2,
      false,
      5,
      3,
      kFourColours,
      {0, 128},
      {},
      [](int x, int y) { return Rgba8{static_cast<unsigned>((x + 2 * y) % 4)}; }},
     [](int x, int y) {
       // The transparency list holds two entries for four colours. Indices 0 and 1 get alpha 0 and
       // 128, and 2 and 3 keep the 255 that PNG gives to entries not listed.
       const int i = (x + 2 * y) % 4;
       Rgba8 c = Opaque(kFourColours[i]);
       if (i < 2) c[3] = i == 0 ? 0 : 128;
       return c;
     }},
    {"palette, 4 bits, interlaced",
     {PNG_COLOR_TYPE_PALETTE,
      4,
      true,
      9,
      9,
      kSixteenColours,
      {},
      {},
      [](int x, int y) { return Rgba8{static_cast<unsigned>((x * 3 + y * 5) % 16)}; }},
     [](int x, int y) { return Opaque(kSixteenColours[(x * 3 + y * 5) % 16]); }},
    {"grey, 1 bit",
     {PNG_COLOR_TYPE_GRAY,
      1,
      false,
      5,
      3,
      {},
      {},
      {},
      [](int x, int y) { return Rgba8{static_cast<unsigned>((x + y) % 2)}; }},
     [](int x, int y) {
       // One-bit grey has to be stretched to the full range: sample 1 becomes 255, not 1.
       const unsigned v = (x + y) % 2 ? 255 : 0;
       return Rgba8{v, v, v, 255};
     }},
    {"grey, 4 bits",
     {PNG_COLOR_TYPE_GRAY,
      4,
      false,
      5,
      3,
      {},
      {},
      {},
      [](int x, int y) { return Rgba8{static_cast<unsigned>(x * 3 + y)}; }},
     [](int x, int y) {
       // Multiplying by 17 repeats the four bits, so 15 would give 255. The largest sample here is
       // 4 * 3 + 2 = 14, which gives 238.
       const unsigned v = (x * 3 + y) * 17;
       return Rgba8{v, v, v, 255};
     }},
    {"grey, 8 bits, one grey transparent",
     {PNG_COLOR_TYPE_GRAY,
      8,
      false,
      5,
      3,
      {},
      {},
      GreyKey(60),
      [](int x, int y) { return Rgba8{static_cast<unsigned>(x * 30 + y * 60)}; }},
     [](int x, int y) {
       // The key 60 is met at two pixels, (2, 0) and (0, 1); the transparent pixels keep their
       // grey value and lose only their alpha.
       const unsigned v = x * 30 + y * 60;
       return Rgba8{v, v, v, v == 60 ? 0u : 255u};
     }},
    {"grey, 16 bits",
     {PNG_COLOR_TYPE_GRAY,
      16,
      false,
      5,
      3,
      {},
      {},
      {},
      [](int x, int y) { return Rgba8{static_cast<unsigned>(x * 40 + y * 30) * 257}; }},
     [](int x, int y) {
       // The file holds this value times 257, which puts the same byte in both halves: 40 becomes
       // 10280, or 0x2828. Dropping the low byte and rescaling by 257 therefore agree, and the
       // case does not depend on which is used.
       const unsigned v = x * 40 + y * 30;
       return Rgba8{v, v, v, 255};
     }},
    {"grey and alpha, 8 bits",
     {PNG_COLOR_TYPE_GRAY_ALPHA,
      8,
      false,
      5,
      3,
      {},
      {},
      {},
      [](int x, int y) {
        return Rgba8{static_cast<unsigned>(x * 50), static_cast<unsigned>(y * 120)};
      }},
     [](int x, int y) {
       const unsigned v = x * 50;
       return Rgba8{v, v, v, static_cast<unsigned>(y * 120)};
     }},
    {"RGB, 8 bits",
     {PNG_COLOR_TYPE_RGB,
      8,
      false,
      5,
      3,
      {},
      {},
      {},
      [](int x, int y) {
        return Rgba8{static_cast<unsigned>(x * 60), static_cast<unsigned>(y * 100), 77};
      }},
     [](int x, int y) {
       return Rgba8{static_cast<unsigned>(x * 60), static_cast<unsigned>(y * 100), 77, 255};
     }},
    {"RGB, 8 bits, one colour transparent",
     {PNG_COLOR_TYPE_RGB,
      8,
      false,
      5,
      3,
      {},
      {},
      RgbKey(120, 100, 77),
      [](int x, int y) {
        return Rgba8{static_cast<unsigned>(x * 60), static_cast<unsigned>(y * 100), 77};
      }},
     [](int x, int y) {
       // Only pixel (2, 1) matches the key in all three channels: 2 * 60 = 120, 1 * 100 = 100, and
       // 77. Pixels that share only some of these values must stay opaque.
       return Rgba8{static_cast<unsigned>(x * 60), static_cast<unsigned>(y * 100), 77, x == 2 && y == 1 ? 0u : 255u};
     }},
    {"RGBA, 8 bits, colour kept under zero alpha",
     {PNG_COLOR_TYPE_RGBA,
      8,
      false,
      5,
      3,
      {},
      {},
      {},
      [](int x, int y) {
        return Rgba8{static_cast<unsigned>(x * 60), 200, static_cast<unsigned>(y * 100), static_cast<unsigned>(x * 63)};
      }},
     [](int x, int y) {
       // The column x = 0 has alpha 0 but still expects green 200 and its blue, so a decoder that
       // premultiplies or clears hidden colour fails here.
       return Rgba8{static_cast<unsigned>(x * 60), 200, static_cast<unsigned>(y * 100), static_cast<unsigned>(x * 63)};
     }},
    {"RGBA, 16 bits",
     {PNG_COLOR_TYPE_RGBA,
      16,
      false,
      5,
      3,
      {},
      {},
      {},
      [](int x, int y) {
        return Rgba8{static_cast<unsigned>(x * 60) * 257, 0xC8C8, static_cast<unsigned>(y * 100) * 257,
                     static_cast<unsigned>(x * 63) * 257};
      }},
     [](int x, int y) {
       return Rgba8{static_cast<unsigned>(x * 60), 200, static_cast<unsigned>(y * 100), static_cast<unsigned>(x * 63)};
     }},
    {"RGBA, 8 bits, interlaced",
     {PNG_COLOR_TYPE_RGBA,
      8,
      true,
      9,
      9,
      {},
      {},
      {},
      [](int x, int y) {
        // Nine pixels a side go one past the 8 x 8 block that Adam7 repeats, so the passes also
        // have to handle a partial block.
        return Rgba8{static_cast<unsigned>(x * 28), static_cast<unsigned>(y * 28), static_cast<unsigned>(x * y),
                     static_cast<unsigned>(255 - x - y)};
      }},
     [](int x, int y) {
       return Rgba8{static_cast<unsigned>(x * 28), static_cast<unsigned>(y * 28), static_cast<unsigned>(x * y),
                    static_cast<unsigned>(255 - x - y)};
     }},
};

class PngDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(PngDecoding, GivesTheFilesPixelsAsRgba) {
  const DecodeCase& c = GetParam();
  test::TempFolder tmp;
  const auto path = tmp / "fixture.png";
  ASSERT_TRUE(WritePng(path, c.file));
  std::string error;
  const std::optional<Image> image = Image::LoadPNG(path, error);
  ASSERT_TRUE(image) << error;
  // The size is asserted before any pixel is read, because the loop trusts the image's own width
  // and height.
  ASSERT_EQ(image->width(), c.file.width);
  ASSERT_EQ(image->height(), c.file.height);
  for (int y = 0; y < image->height(); ++y)
    for (int x = 0; x < image->width(); ++x) {
      const std::uint8_t* p = image->data() + (static_cast<std::size_t>(y) * image->width() + x) * 4;
      // Stops at the first wrong pixel, so that one mistake does not print a failure for the whole
      // picture. The extra parentheses keep the commas inside the braces from splitting the
      // macro's arguments.
      ASSERT_EQ((Rgba8{p[0], p[1], p[2], p[3]}), c.expected(x, y)) << "pixel " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PngDecoding, testing::ValuesIn(kDecodeCases), test::ByName);

// A PNG chunk by hand: length, type, data, CRC over type and data.
std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk;
  const auto putWord = [&chunk](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(v >> shift);
  };
  // The length counts the data alone, without type or CRC, high byte first: the 13 bytes of a
  // header give 00 00 00 0D. A chunk with no data is still 12 bytes long.
  putWord(static_cast<std::uint32_t>(data.size()));
  chunk += type + data;
  const std::string covered = type + data;
  putWord(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(covered.data()), covered.size())));
  return chunk;
}

// A well-formed start of an 8-bit RGBA file of the given size, with a few bytes of image data.
std::string HeaderOnly(std::uint32_t width, std::uint32_t height) {
  // Collects the 13 header bytes: width and height as big-endian words, then five single bytes.
  // Those contain zeros, so their length is passed explicitly; otherwise the string would end at
  // the first one.
  std::string ihdr;
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) ihdr += static_cast<char>(v >> shift);
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // depth 8, RGBA, deflate, adaptive filter, not interlaced
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", std::string("\x78\x9c\x03\x00", 4)) +
         Chunk("IEND", "");
}

// A real file of some size: enough image data to cut in the middle.
std::string Valid() {
  Image noise(64, 64);
  // The fixed seed makes every call give the same picture. The truncation case depends on this, as
  // it calls Valid twice and uses the size of one result to cut the other. Overflow of the
  // unsigned product wraps by definition, and noise hardly compresses, which keeps the middle of
  // the file inside the image data.
  std::uint32_t seed = 1;
  for (std::size_t i = 0; i < 64 * 64 * 4; ++i)
    noise.data()[i] = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
  test::TempFolder tmp;
  noise.SavePNG(tmp / "valid.png");
  return tmp.Read("valid.png");
}

// The bytes come from a function, so files are built when a test runs and not while the tables are
// being initialised.
struct BadCase {
  const char* name;
  std::string (*bytes)();
  const char* says;  // part of the error, when it is ours
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// The last three sizes separate two limits: 16385 x 1 breaks the limit on a side, while 16384 x
// 8192 keeps both sides within it and is refused for its 134217728 pixels.
const BadCase kBadCases[] = {
    {"empty", [] { return std::string(); }, ": empty"},
    {"not a picture", [] { return std::string("not a picture"); }, ""},
    {"the signature only", [] { return Valid().substr(0, 8); }, ""},
    {"cut in the image data", [] { return Valid().substr(0, Valid().size() / 2); }, ""},
    {"header damaged",
     [] {
       std::string bytes = Valid();
       // The width occupies bytes 16 to 19, after the 8-byte signature and the chunk's length and
       // type. Flipping this bit turns 64 into 16448.
       bytes[18] ^= 0x40;  // in the width: the header's CRC no longer matches
       return bytes;
     },
     ""},
    {"image data damaged",
     [] {
       std::string bytes = Valid();
       bytes[bytes.size() / 2] ^= 0x55;
       return bytes;
     },
     ""},
    {"a chunk longer than the file",
     [] {
       std::string bytes = Valid();
       // Offset 33 is the signature (8) plus the header chunk (12 + 13). The first four inserted
       // bytes are a length of over 1.3 billion, still within what PNG permits, so only a
       // comparison with the file's size exposes it.
       bytes.insert(33, std::string("\x50\x4e\x47\x08iTXt", 8) + "xyz");  // after the header chunk
       return bytes;
     },
     "a chunk claims more bytes than the file holds"},
    {"100000 pixels a side", [] { return HeaderOnly(100000, 100000); }, "100000 x 100000 pixels is too large"},
    {"one side past 16384", [] { return HeaderOnly(16385, 1); }, "16385 x 1 pixels is too large"},
    {"both sides allowed, too many pixels", [] { return HeaderOnly(16384, 8192); }, "16384 x 8192 pixels is too large"},
};

class PngRefusal : public testing::TestWithParam<BadCase> {};

TEST_P(PngRefusal, GivesNothingAndSaysWhy) {
  const BadCase& c = GetParam();
  test::TempFolder tmp;
  tmp.Write("bad.png", c.bytes());
  std::string error;
  EXPECT_FALSE(Image::LoadPNG(tmp / "bad.png", error));
  EXPECT_TRUE(error.starts_with((tmp / "bad.png").string() + ": ")) << error;  // one line naming the file
  EXPECT_NE(error.find(c.says), std::string::npos) << error;
  // The call without an error argument must refuse the same file too.
  EXPECT_FALSE(Image::LoadPNG(tmp / "bad.png"));
}

INSTANTIATE_TEST_SUITE_P(BadFiles, PngRefusal, testing::ValuesIn(kBadCases), test::ByName);

// Read without blocking: a FIFO with no writer would hang an open that waits.
TEST(PngFile, AMissingOrSpecialFileIsNamed) {
  test::TempFolder tmp;
  // Asserted because, without the FIFO, its case below would test a missing file instead.
  ASSERT_EQ(mkfifo((tmp / "fifo.png").c_str(), 0600), 0);
  std::filesystem::create_directory(tmp / "folder.png");
  for (const auto& [name, fault] : {std::pair{"none.png", "missing"}, std::pair{"fifo.png", "not a regular file"},
                                    std::pair{"folder.png", "not a regular file"}}) {
    std::string error;
    EXPECT_FALSE(Image::LoadPNG(tmp / name, error));
    // Compares the whole message, so rewording it in the loader means changing this table.
    EXPECT_EQ(error, (tmp / name).string() + ": " + fault);
  }
}

TEST(PngFile, WhatIsSavedLoadsBackByteForByteAndReplacesTheFile) {
  test::TempFolder tmp;
  const auto path = tmp / "round.png";
  // Puts a smaller picture at the path first. If the second save left it there, the width and
  // height checks below would see 3 x 3 instead of 7 x 5.
  ASSERT_TRUE(Image(3, 3, Color::White()).SavePNG(path));
  Image picture(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      picture.SetPixel(x, y,
                       Color::FromBytes(static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 60), 9,
                                        static_cast<std::uint8_t>(x * 42)));  // colour under alpha 0 too
  std::string error;
  ASSERT_TRUE(picture.SavePNG(path, error)) << error;
  const std::optional<Image> back = Image::LoadPNG(path, error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->width(), 7);
  ASSERT_EQ(back->height(), 5);
  // Compares all 140 bytes at once; the size checks above make sure that both ranges are really
  // that long.
  EXPECT_EQ(std::vector<std::uint8_t>(back->data(), back->data() + 7 * 5 * 4),
            std::vector<std::uint8_t>(picture.data(), picture.data() + 7 * 5 * 4));
}

// The accepting side of the limit that the 16385 x 1 refusal case tests from above. Reading the
// last pixel, 16383, shows that the row was decoded to its end.
TEST(PngFile, TheLongestSideAllowedDecodes) {
  test::TempFolder tmp;
  Image strip(16384, 1, Color::FromBytes(1, 2, 3, 4));
  ASSERT_TRUE(strip.SavePNG(tmp / "strip.png"));
  std::string error;
  const std::optional<Image> back = Image::LoadPNG(tmp / "strip.png", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width(), 16384);
  EXPECT_EQ(back->GetPixel(16383, 0), Color::FromBytes(1, 2, 3, 4));
}

// Saving must not create the missing folder: it returns false, fills in the error and leaves no
// file behind.
TEST(PngFile, SavingIntoAMissingFolderFailsAndSaysWhy) {
  test::TempFolder tmp;
  std::string error;
  EXPECT_FALSE(Image(2, 2).SavePNG(tmp / "no-folder" / "x.png", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(tmp / "no-folder" / "x.png"));
}

}  // namespace
}  // namespace engine
