// Start-up: from process start to the first paint of the title page, against a minimal Qt program
// that shows one empty window of the same size. Both run in turn, many times; the medians compare.
//
//   bench_startup [runs]      (default 21)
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

// Nanoseconds from spawning `program` to the first paint it reports; -1 if it reported none.
long long timeToFirstPaint(const char* program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const long long start = monotonicNs();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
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

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<long long> textbook, floor;
  timeToFirstPaint(TEXTBOOK_PROBE);  // one of each first, so that both start from a warm file cache
  timeToFirstPaint(FLOOR_PROBE);
  for (int i = 0; i < runs; ++i) {
    const long long t = timeToFirstPaint(TEXTBOOK_PROBE);
    const long long f = timeToFirstPaint(FLOOR_PROBE);
    if (t < 0 || f < 0) {
      std::fprintf(stderr, "a probe ended without painting\n");
      return 1;
    }
    textbook.push_back(t);
    floor.push_back(f);
  }
  const double t = medianMs(textbook), f = medianMs(floor);
  std::printf("start-up to first paint, median of %d runs (QPA %s)\n", runs, std::getenv("QT_QPA_PLATFORM"));
  std::printf("  floor (empty window)  %8.2f ms\n", f);
  std::printf("  textbook (Form1)      %8.2f ms\n", t);
  std::printf("  ratio                 %8.2f   goal <= 1.30: %s\n", t / f, t / f <= 1.3 ? "met" : "missed");
  return 0;
}
