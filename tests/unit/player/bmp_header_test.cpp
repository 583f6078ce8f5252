// The BMP check on the public test images and on damaged headers.
#include "desktop/bmp_header.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <cstdio>
#include <string>
#include <vector>

namespace lumo {
namespace {

std::vector<unsigned char> ReadAll(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    unsigned char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
      bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
  }
  return bytes;
}

std::vector<std::string> BmpFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* e = readdir(dir)) {
      std::string name = e->d_name;
      if (name.size() > 4 && name.substr(name.size() - 4) == ".bmp") names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

const std::string kSuite = LUMO_BMPSUITE_DIR;

TEST(BmpSuite, AcceptsEveryGoodImage) {
  const auto names = BmpFiles(kSuite + "/g");
  if (names.empty()) GTEST_SKIP() << "no BMP test images at " << kSuite;
  for (const std::string& name : names) {
    const auto bytes = ReadAll(kSuite + "/g/" + name);
    const BmpCheck c = CheckBmp(bytes.data(), bytes.size());
    EXPECT_TRUE(c.ok) << name << ": " << c.problem;
    // Every good image of the suite is 127 x 64 except a few named by size.
    if (name.rfind("pal8w", 0) == 0) {
      EXPECT_EQ(c.width, std::stoi(name.substr(5, 3))) << name;
    } else if (name == "pal8nonsquare.bmp") {
      EXPECT_EQ(c.height, 32) << name;
    } else {
      EXPECT_EQ(c.width, 127) << name;
      EXPECT_EQ(c.height, 64) << name;
    }
  }
}

TEST(BmpSuite, RefusesEveryBadImage) {
  const auto names = BmpFiles(kSuite + "/b");
  if (names.empty()) GTEST_SKIP() << "no BMP test images at " << kSuite;
  for (const std::string& name : names) {
    const auto bytes = ReadAll(kSuite + "/b/" + name);
    EXPECT_FALSE(CheckBmp(bytes.data(), bytes.size()).ok) << name;
  }
}

// Questionable images may go either way; each one must be checked without
// reading past its end (the sanitizer build would tell).
TEST(BmpSuite, ChecksQuestionableImagesCleanly) {
  const auto names = BmpFiles(kSuite + "/q");
  if (names.empty()) GTEST_SKIP() << "no BMP test images at " << kSuite;
  for (const std::string& name : names) {
    auto bytes = ReadAll(kSuite + "/q/" + name);
    std::vector<unsigned char> exact(bytes);  // no slack behind the data
    const BmpCheck c = CheckBmp(exact.data(), exact.size());
    if (c.ok) {
      EXPECT_GT(c.width, 0) << name;
      EXPECT_GT(c.height, 0) << name;
    }
  }
}

// Every header byte of every good image damaged in turn: the check never
// reads outside the file (a sanitizer build tells) and what it accepts
// stays within the limits.
TEST(BmpSuite, SurvivesDamagedHeaders) {
  const auto names = BmpFiles(kSuite + "/g");
  if (names.empty()) GTEST_SKIP() << "no BMP test images at " << kSuite;
  for (const std::string& name : names) {
    const auto original = ReadAll(kSuite + "/g/" + name);
    for (std::size_t at = 0; at < 70 && at < original.size(); ++at) {
      for (unsigned char value : {0x00, 0x7F, 0xFF}) {
        auto bytes = original;
        bytes[at] = value;
        const BmpCheck c = CheckBmp(bytes.data(), bytes.size());
        if (!c.ok) continue;
        EXPECT_LE(c.width, kMaxBmpSide) << name << " byte " << at;
        EXPECT_LE(c.height, kMaxBmpSide) << name << " byte " << at;
        EXPECT_LE(static_cast<long long>(c.width) * c.height, kMaxBmpPixels) << name;
      }
    }
  }
}

// A small 24-bit picture built in the test, to damage one field at a time.
std::vector<unsigned char> Bmp24(int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + row * (height < 0 ? -height : height);
  std::vector<unsigned char> b(size, 0);
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  b[26] = 1;
  b[28] = 24;
  return b;
}

TEST(BmpCheck, ReadsTheSizeOfBottomUpAndTopDownPictures) {
  auto up = Bmp24(3, 2);
  auto down = Bmp24(3, -2);
  const BmpCheck a = CheckBmp(up.data(), up.size());
  const BmpCheck b = CheckBmp(down.data(), down.size());
  EXPECT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.width, 3);
  EXPECT_EQ(b.height, 2);
}

TEST(BmpCheck, RefusesDamagedHeaders) {
  struct Case {
    const char* name;
    int at;
    unsigned value;
  };
  const Case cases[] = {
      {"signature", 0, 'X'}, {"header size", 14, 41}, {"planes", 26, 2},
      {"bit count", 28, 7},  {"compression", 30, 9},  {"RLE8 on 24 bits", 30, 1},
      {"offset", 11, 0xFF},  {"width zero", 18, 0},   {"huge height", 24, 0x10},
  };
  for (const Case& c : cases) {
    auto b = Bmp24(4, 4);
    b[c.at] = static_cast<unsigned char>(c.value);
    if (c.at == 18) b[19] = b[20] = b[21] = 0;
    EXPECT_FALSE(CheckBmp(b.data(), b.size()).ok) << c.name;
  }
}

TEST(BmpCheck, RefusesTruncatedFilesAtEveryLength) {
  const auto b = Bmp24(5, 3);
  for (std::size_t n = 0; n < b.size(); ++n) {
    std::vector<unsigned char> cut(b.begin(), b.begin() + n);
    EXPECT_FALSE(CheckBmp(cut.data(), cut.size()).ok) << n;
  }
  EXPECT_FALSE(CheckBmp(nullptr, 0).ok);
}

TEST(BmpCheck, RefusesPicturesBeyondTheSizeLimit) {
  // 16385 x 1 is too wide though small; the data is there.
  auto wide = Bmp24(16385, 1);
  EXPECT_FALSE(CheckBmp(wide.data(), wide.size()).ok);
  auto ok = Bmp24(16384, 1);
  EXPECT_TRUE(CheckBmp(ok.data(), ok.size()).ok);
}

}  // namespace
}  // namespace lumo
