// Folders built by the disc tool's tests: a medium's root with an
// "autorun.inf", a player's folder "menu" in it with a picture and a menu,
// and helpers to plant one problem at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "disc/check.h"
#include "disc/cli/platform.h"
#include "disc/file_system.h"
#include "disc/medium.h"
#include "menu/menu_definition.h"
#include "tests/support/test_menus.h"

namespace lumo::disc::testing {

inline void PutLe(std::string* out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// A 24-bit BMP of one colour.
inline std::string Bmp(int width, int height, std::uint32_t rgb = 0xFF00FF) {
  const int row = (width * 3 + 3) / 4 * 4;
  std::string out = "BM";
  PutLe(&out, 54 + row * height, 4);
  PutLe(&out, 0, 4);
  PutLe(&out, 54, 4);
  PutLe(&out, 40, 4);
  PutLe(&out, static_cast<std::uint32_t>(width), 4);
  PutLe(&out, static_cast<std::uint32_t>(height), 4);
  PutLe(&out, 1, 2);
  PutLe(&out, 24, 2);
  PutLe(&out, 0, 4);
  PutLe(&out, static_cast<std::uint32_t>(row * height), 4);
  PutLe(&out, 2835, 4);
  PutLe(&out, 2835, 4);
  PutLe(&out, 0, 4);
  PutLe(&out, 0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      out.push_back(static_cast<char>(rgb & 0xFF));
      out.push_back(static_cast<char>(rgb >> 8 & 0xFF));
      out.push_back(static_cast<char>(rgb >> 16 & 0xFF));
    }
    out.append(static_cast<std::size_t>(row - width * 3), '\0');
  }
  return out;
}

// A short PCM WAV: 8 kHz, mono, 16 bits, a few samples.
inline std::string Wav(int format = 1, int bits = 16) {
  const int samples = 8;
  std::string fmt;
  PutLe(&fmt, static_cast<std::uint32_t>(format), 2);
  PutLe(&fmt, 1, 2);
  PutLe(&fmt, 8000, 4);
  PutLe(&fmt, static_cast<std::uint32_t>(8000 * bits / 8), 4);
  PutLe(&fmt, static_cast<std::uint32_t>(bits / 8), 2);
  PutLe(&fmt, static_cast<std::uint32_t>(bits), 2);
  std::string out = "RIFF";
  PutLe(&out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + samples * bits / 8), 4);
  out += "WAVEfmt ";
  PutLe(&out, static_cast<std::uint32_t>(fmt.size()), 4);
  out += fmt + "data";
  PutLe(&out, static_cast<std::uint32_t>(samples * bits / 8), 4);
  out.append(static_cast<std::size_t>(samples * bits / 8), '\0');
  return out;
}

inline std::string MenuFileText(const MenuDefinition& menu) {
  return test_menus::Join(test_menus::Lines(menu));
}

// The base menu: a 400 x 300 picture, "&Read me" opening "%docs\readme.txt"
// and "E&xit"; buttons 100 x 25 at left 30, top 40, in a column.
inline MenuDefinition BaseMenu() {
  return test_menus::Menu({{"&Read me", "%docs\\readme.txt"}, {"E&xit", ""}});
}

// A folder of its own under the system's temporary folder, removed at the
// end of the test.
class TempFolder {
 public:
  TempFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("lumo-disc-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    // Another run of the same test on the machine (another build) has a
    // folder of its own.
    path_ = fs::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}()));
    fs::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_);
    path_ = fs::canonical(path_);
  }
  ~TempFolder() {
    fs::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A medium: root/autorun.inf, root/menu/ with logo.bmp, docs/readme.txt and
// the base menu as lumoplay.ini.
class MediumFixture {
 public:
  MediumFixture() {
    WriteFile(root() / "autorun.inf", "[autorun]\r\nopen=menu\\LUMOplay.exe\r\n");
    WriteFile(folder() / "logo.bmp", Bmp(400, 300));
    WriteFile(folder() / "docs" / "readme.txt", "read me\r\n");
    WriteMenu("lumoplay.ini", BaseMenu());
  }
  const fs::path& root() const { return temp_.path(); }
  fs::path folder() const { return temp_.path() / "menu"; }

  void WriteMenu(const std::string& name, const MenuDefinition& menu) {
    WriteFile(folder() / fs::u8path(name), MenuFileText(menu));
  }

  // The problems, each as "file:line: severity: code".
  std::vector<std::string> Check() const {
    // The medium's root as the command finds it: the folder with the
    // autorun.inf, the temporary folder as the mount point.
    std::string why;
    const std::optional<Medium> medium =
        OpenMedium(folder(), FindMediumRoot(folder(), std::nullopt, root()), &why);
    EXPECT_TRUE(medium) << why;
    if (!medium) return {};
    const CheckResult result = CheckPlayerFolder(*medium, code_page_);
    EXPECT_TRUE(result.readable) << result.failure;
    std::vector<std::string> lines;
    for (const Problem& p : result.problems)
      lines.push_back(p.file + ":" + std::to_string(p.line) + ": " + SeverityName(p.severity) +
                      ": " + p.code);
    return lines;
  }

 private:
  TempFolder temp_;
  Windows1252CodePage code_page_;
};

// The platform of the tests: Windows-1252, the temporary folder's root as
// every mount point, no images.
class TestPlatform final : public Platform {
 public:
  explicit TestPlatform(fs::path mount_point) : mount_point_(std::move(mount_point)) {}
  const EightBitCodePage& CodePage() const override { return code_page_; }
  fs::path MountPointOf(const fs::path&) const override { return mount_point_; }
  bool WritesImages(std::string* why_not) const override {
    *why_not = "no images in the tests";
    return false;
  }
  bool WriteImage(const fs::path&, const fs::path&, const std::string&,
                  std::string* error) const override {
    return WritesImages(error);
  }

 private:
  fs::path mount_point_;
  Windows1252CodePage code_page_;
};

// Whether the tests can make symbolic links and files of any name: not on
// Windows (nor under Wine), which make no links without privileges and
// refuse names such as "aux.txt" or "what?.txt".
inline bool PosixFiles() {
#ifdef _WIN32
  return false;
#else
  return true;
#endif
}

}  // namespace lumo::disc::testing
