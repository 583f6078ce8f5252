// The Linux benchmarks' timer: lumoplay against the floor program
// (baseline_window.cpp), alternating run by run on one private Xvfb.
//   bench_timer <play folder> <floor> <runs> <rows.md> [<styled folder> [<long folder>]]
// The play folder holds lumoplay, a 20-button lumoplay.ini on alpha.bmp
// and lumo2.ini on beta.bmp; the styled folder the same with a button style
// on line 10 of both menus, whose start-up is timed against the play
// folder's. Each start is timed from fork() to the first
// report that shows the window with its 20 buttons placed; the chained
// switch from the click on button 0 (real input) to the report that shows
// the other menu's 20 buttons; the peak resident memory is VmHWM once the
// program is idle after its start. Both sides are seen through the same
// report, so its cost is on both. The long folder holds three player
// folders with the demo's files: demo/ as it is, caption/ with a first
// caption of 60 MB, lines/ with ten million lines after the closing lines;
// the peak resident memory of each of the last two is set against the
// demo's.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gtk/support/gtk_e2e.h"

using namespace gtk_e2e;
using Clock = std::chrono::steady_clock;

namespace {

bool AllShown(const Report& r, const std::string& prefix) {
  const auto buttons = r.VisibleButtons();
  if (r.First("window").Int("visible") != 1 || buttons.size() != 20) return false;
  for (const ReportLine& b : buttons)
    if (b.Int("root_x") == 0 || b.Get("shown").rfind(prefix, 0) != 0) return false;
  return true;
}

long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

struct Sample {
  double start_ms = -1;
  double switch_ms = -1;
  long peak_kb = -1;
};

Sample Measure(const std::string& program, const std::vector<std::string>& args) {
  Sample s;
  App app;
  const auto t0 = Clock::now();
  if (!app.Start(program, args)) return s;
  Report r;
  if (!app.WaitReport([](const Report& now) { return AllShown(now, "Alpha"); }, &r)) return s;
  s.start_ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  // Idle: a few more answers, then the peak so far.
  for (int i = 0; i < 3; ++i) app.Ask();
  s.peak_kb = PeakKb(app.pid());
  const auto t1 = Clock::now();
  ClickButton(r.VisibleButtons()[0]);
  if (!app.WaitReport([](const Report& now) { return AllShown(now, "Beta"); })) return s;
  s.switch_ms = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
  return s;
}

// The peak resident memory of lumoplay once its window shows a button and
// it is idle; -1 when it did not show.
long PeakOnceShown(const std::string& program) {
  App app;
  if (!app.Start(program, {})) return -1;
  if (!app.WaitReport(
          [](const Report& now) {
            return now.First("window").Int("visible") == 1 && !now.VisibleButtons().empty();
          },
          nullptr, 60000))
    return -1;
  for (int i = 0; i < 3; ++i) app.Ask();
  return PeakKb(app.pid());
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return -1;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string Figure(const std::vector<double>& v, const char* unit, int decimals) {
  if (v.empty()) return "not measured";
  char text[128];
  std::snprintf(text, sizeof text, "%.*f %s (%.*f–%.*f)", decimals, Median(v), unit, decimals,
                *std::min_element(v.begin(), v.end()), decimals,
                *std::max_element(v.begin(), v.end()));
  return text;
}

std::string Row(const std::string& figure, const std::vector<double>& program,
                const std::vector<double>& floor, const char* unit, int decimals, double target) {
  char ratio[64] = "—";
  const char* met = "no";
  if (!program.empty() && !floor.empty()) {
    const double value = Median(program) / Median(floor);
    std::snprintf(ratio, sizeof ratio, "%.3f", value);
    met = value <= target ? "yes" : "no";
  }
  char target_text[32];
  std::snprintf(target_text, sizeof target_text, "≤ %.2f", target);
  return "| " + figure + " | " + Figure(program, unit, decimals) + " | " +
         Figure(floor, unit, decimals) + " | " + ratio + " | " + target_text + " | " + met + " |\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 7) {
    std::fprintf(stderr,
                 "usage: bench_timer <play folder> <floor> <runs> <rows.md> [<styled folder> "
                 "[<long folder>]]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string floor = argv[2];
  const int runs = std::max(1, std::atoi(argv[3]));
  XServer server(false);
  if (!server.ok()) return 1;
  std::vector<double> start[2], change[2], peak[2], styled_start[2], long_peak[3];
  const char* const kLongKinds[] = {"demo", "caption", "lines"};
  for (int run = 0; run < runs; ++run) {
    if (argc == 7) {
      for (int k = 0; k < 3; ++k) {
        const long kb = PeakOnceShown(std::string(argv[6]) + "/" + kLongKinds[k] + "/lumoplay");
        if (kb >= 0) long_peak[k].push_back(static_cast<double>(kb));
      }
    }
    if (argc >= 6) {
      // The styled menu against the same menu without a style, the
      // unstyled start timed on its own for this pair.
      const Sample styled = Measure(std::string(argv[5]) + "/lumoplay", {});
      const Sample plain = Measure(folder + "/lumoplay", {});
      if (styled.start_ms >= 0) styled_start[0].push_back(styled.start_ms);
      if (plain.start_ms >= 0) styled_start[1].push_back(plain.start_ms);
    }
    for (int side = 0; side < 2; ++side) {
      const Sample s = side == 0 ? Measure(folder + "/lumoplay", {})
                                 : Measure(floor, {folder + "/alpha.bmp", folder + "/beta.bmp"});
      if (s.start_ms >= 0) start[side].push_back(s.start_ms);
      if (s.switch_ms >= 0) change[side].push_back(s.switch_ms);
      if (s.peak_kb >= 0) peak[side].push_back(static_cast<double>(s.peak_kb));
    }
  }
  std::string rows;
  rows += Row("Linux: start-up, 20 buttons on 640×480", start[0], start[1], "ms", 1, 1.15);
  rows += Row("Linux: chained switch, 20 to 20 buttons", change[0], change[1], "ms", 1, 1.20);
  rows += Row("Linux: peak resident memory at start-up", peak[0], peak[1], "KB", 0, 1.10);
  if (argc >= 6)
    rows += Row("Linux: start-up, styled 20 buttons against unstyled", styled_start[0],
                styled_start[1], "ms", 1, 1.10);
  if (argc == 7) {
    rows += Row("Linux: peak resident memory, a 60 MB caption against the demo", long_peak[1],
                long_peak[0], "KB", 0, 1.5);
    rows += Row("Linux: peak resident memory, ten million lines against the demo", long_peak[2],
                long_peak[0], "KB", 0, 1.5);
  }
  std::ofstream(argv[4]) << rows;
  std::fputs(rows.c_str(), stdout);
  return start[0].empty() || start[1].empty() || change[0].empty() || peak[0].empty() ||
                 (argc >= 6 && (styled_start[0].empty() || styled_start[1].empty())) ||
                 (argc == 7 && (long_peak[0].size() != static_cast<std::size_t>(runs) ||
                                long_peak[1].empty() || long_peak[2].empty()))
             ? 1
             : 0;
}
