// `lumo check` on 1,000 chained menus of 20 buttons each, against a floor
// that does only what no check can skip: read each menu file and test that
// each of its targets exists. Both run in this process on the same folder,
// alternating, after one warm-up run each; the figure is the ratio of the
// medians.
//
//   check_bench [--runs N] [--out FILE]   (a Markdown table row on FILE or stdout)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "disc/check.h"
#include "menu/text_encoding.h"
#include "tests/support/test_menus.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMenus = 1000;
constexpr int kFiles = 18;

std::string Numbered(const char* prefix, int n, const char* suffix) {
  std::ostringstream name;
  name << prefix << std::setw(4) << std::setfill('0') << n << suffix;
  return name.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A medium whose menu i links to menus i+1 and i-1 and to 18 files.
fs::path MakeMedium() {
  const fs::path root = fs::temp_directory_path() / "lumo-check-bench";
  fs::remove_all(root);
  Write(root / "autorun.inf", "[autorun]\r\n");
  const fs::path folder = root / "menu";
  // A picture of 1 x 20 pixels holds the column of 1 x 1 buttons: the
  // menus have no problem to report.
  std::string bmp = "BM";
  auto put = [&bmp](unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  put(54 + 80, 4), put(0, 4), put(54, 4), put(40, 4), put(1, 4), put(20, 4), put(1, 2);
  put(24, 2), put(0, 4), put(80, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
  bmp.append(80, '\0');
  Write(folder / "logo.bmp", bmp);
  for (int f = 0; f < kFiles; ++f) Write(folder / "docs" / Numbered("f", f, ".txt"), "");
  auto name = [](int i) {
    return i == 0 ? std::string("lumoplay.ini") : Numbered("lumo", i, ".ini");
  };
  for (int i = 0; i < kMenus; ++i) {
    std::vector<lumo::MenuButton> buttons = {{"&Next", name((i + 1) % kMenus)},
                                             {"&Back", name((i + kMenus - 1) % kMenus)}};
    for (int f = 0; f < kFiles; ++f)
      buttons.push_back({"F" + std::to_string(f), "%docs\\" + Numbered("f", f, ".txt")});
    lumo::MenuDefinition menu = lumo::test_menus::Menu(buttons);
    menu.picture = "logo.bmp";
    menu.first_top = 0;
    menu.first_left = 0;
    menu.button_width = 1;
    menu.button_height = 1;
    menu.button_gap = 0;
    Write(folder / name(i), lumo::test_menus::Join(lumo::test_menus::Lines(menu)));
  }
  return root;
}

// The check with its report, as `lumo check` runs it.
std::size_t Check(const fs::path& root) {
  static const lumo::Windows1252CodePage code_page;
  std::string why;
  const std::optional<lumo::disc::Medium> medium =
      lumo::disc::OpenMedium(root / "menu", root, &why);
  const lumo::disc::CheckResult result = lumo::disc::CheckPlayerFolder(*medium, code_page);
  if (!result.problems.empty())
    std::fputs(lumo::disc::CompilerStyle(result.problems).c_str(), stderr);
  return result.menus.size() == kMenus && result.problems.empty();
}

// The floor: each menu file read once, each link line's target tested.
std::size_t Floor(const fs::path& root) {
  const fs::path folder = root / "menu";
  std::size_t found = 0;
  std::vector<std::string> pending = {"lumoplay.ini"};
  std::vector<bool> seen(kMenus, false);
  seen[0] = true;
  while (!pending.empty()) {
    std::ifstream in(folder / pending.back(), std::ios::binary);
    pending.pop_back();
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (n < 13 || n % 2 == 0 || line.empty()) continue;
      if (line[0] == '%') {
        std::string path = line.substr(1);
        std::replace(path.begin(), path.end(), '\\', '/');
        found += fs::exists(folder / path);
      } else {
        found += fs::exists(folder / line);
        const int index = line == "lumoplay.ini" ? 0 : std::stoi(line.substr(4, 4));
        if (!seen[index]) {
          seen[index] = true;
          pending.push_back(line);
        }
      }
    }
  }
  return found;
}

template <typename F>
double Millis(F f, const fs::path& root, std::size_t* sink) {
  const auto start = std::chrono::steady_clock::now();
  *sink += f(root);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 20;
  std::string out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--out") out = argv[i + 1];
  }
  const fs::path root = MakeMedium();
  std::size_t sink = 0;
  Millis(Check, root, &sink);
  Millis(Floor, root, &sink);
  std::vector<double> check;
  std::vector<double> floor;
  for (int i = 0; i < runs; ++i) {
    check.push_back(Millis(Check, root, &sink));
    floor.push_back(Millis(Floor, root, &sink));
  }
  fs::remove_all(root);
  const double ratio = Median(check) / Median(floor);
  char row[512];
  std::snprintf(row, sizeof row,
                "| lumo check, 1,000 chained menus of 20 buttons | %.1f ms (%.1f–%.1f) | %.1f ms "
                "(%.1f–%.1f) | %.2f | ≤ 2 | %s |\n",
                Median(check), *std::min_element(check.begin(), check.end()),
                *std::max_element(check.begin(), check.end()), Median(floor),
                *std::min_element(floor.begin(), floor.end()),
                *std::max_element(floor.begin(), floor.end()), ratio, ratio <= 2 ? "yes" : "no");
  if (out.empty()) {
    std::fputs(row, stdout);
  } else {
    std::ofstream(out) << row;
  }
  return sink == 0;  // the work was done
}
