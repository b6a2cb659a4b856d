// Start-up: from process start to the first paint of the title page, against three minimal Qt
// programs that show one window of the same size: empty; with one label and one captioned button;
// and the same over the title picture. All run in turn, many times, offscreen and, when there is a
// display, under the X server too; the medians compare.
//
//   bench_startup [runs]      (default 31)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Probe {
  const char* title;
  const char* program;
  const char* argument;  // nullptr: none
};

const Probe kProbes[] = {
    {"floor: empty window", FLOOR_PROBE, "empty"},
    {"floor: one label and one captioned button", FLOOR_PROBE, "controls"},
    {"floor: the same over the title picture", FLOOR_PROBE, "picture"},
    {"textbook (Form1)", TEXTBOOK_PROBE, nullptr},
};
constexpr int kEmpty = 0, kControls = 1, kPicture = 2, kTextbook = 3;

// Nanoseconds from spawning the probe to the first paint it reports; -1 if it reported none.
long long timeToFirstPaint(const Probe& probe) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(probe.program), const_cast<char*>(probe.argument), nullptr};
  pid_t pid = 0;
  const long long start = monotonicNs();
  const int spawned = posix_spawn(&pid, probe.program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  if (spawned != 0 || text.empty()) return -1;
  return std::atoll(text.c_str()) - start;
}

double medianMs(std::vector<long long> ns) {
  std::sort(ns.begin(), ns.end());
  return ns[ns.size() / 2] / 1e6;
}

// Runs every probe `runs` times on the platform, in turn, and prints the medians; false when a
// probe ended without painting.
bool measure(const char* platform, int runs, bool underX) {
  setenv("QT_QPA_PLATFORM", platform, 1);
  std::vector<std::vector<long long>> times(std::size(kProbes));
  for (const Probe& p : kProbes) timeToFirstPaint(p);  // one of each first, so that all start from a warm file cache
  for (int i = 0; i < runs; ++i) {
    for (size_t k = 0; k < std::size(kProbes); ++k) {
      const long long t = timeToFirstPaint(kProbes[k]);
      if (t < 0) {
        std::fprintf(stderr, "%s (QPA %s) ended without painting\n", kProbes[k].title, platform);
        return false;
      }
      times[k].push_back(t);
    }
  }
  double ms[std::size(kProbes)];
  for (size_t k = 0; k < std::size(kProbes); ++k) ms[k] = medianMs(times[k]);
  std::printf("start-up to first paint, median of %d runs (QPA %s)\n", runs, platform);
  for (size_t k = 0; k < std::size(kProbes); ++k) std::printf("  %-45s %7.2f ms\n", kProbes[k].title, ms[k]);
  const double toEmpty = ms[kTextbook] / ms[kEmpty], toControls = ms[kTextbook] / ms[kControls];
  std::printf("  textbook / empty window                       %7.2f", toEmpty);
  if (underX) std::printf("   goal <= 1.30 under X: %s", toEmpty <= 1.3 ? "met" : "missed");
  std::printf("\n  textbook / label and button                   %7.2f", toControls);
  if (!underX) std::printf("   goal <= 1.10 offscreen: %s", toControls <= 1.1 ? "met" : "missed");
  std::printf("\n  textbook / label and button over the picture  %7.2f\n", ms[kTextbook] / ms[kPicture]);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  if (!measure("offscreen", runs, false)) return 1;
  if (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) {
    std::printf("\n");
    if (!measure("xcb", runs, true)) return 1;
  }
  return 0;
}
