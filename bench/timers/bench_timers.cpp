// Timers: CPU time over a minute with Form41 shown and every page with a timer made, against an
// idle program with one 16 ms timer. Both probes run side by side for the same stretch.
//
//   bench_timers [seconds]      (default 60)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

struct Probe {
  pid_t pid = 0;
  int out = -1;
};

Probe start(const char* program, const std::string& seconds) {
  Probe p;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return p;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(seconds.c_str()), nullptr};
  if (posix_spawn(&p.pid, program, &actions, nullptr, argv, environ) != 0) p.pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  p.out = pipeEnds[0];
  return p;
}

// CPU seconds and wall seconds the probe reported, or false.
bool finish(Probe p, double& cpu, double& wall) {
  std::string text;
  char buffer[128];
  for (ssize_t n; p.pid && (n = read(p.out, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(p.out);
  int status = 0;
  if (p.pid) waitpid(p.pid, &status, 0);
  return std::sscanf(text.c_str(), "%lf %lf", &cpu, &wall) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string seconds = argc > 1 ? argv[1] : "60";
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const Probe floor = start(FLOOR_PROBE, seconds);
  const Probe textbook = start(TEXTBOOK_PROBE, seconds);
  double floorCpu = 0, floorWall = 0, bookCpu = 0, bookWall = 0;
  const bool floorOk = finish(floor, floorCpu, floorWall);
  const bool bookOk = finish(textbook, bookCpu, bookWall);
  if (!floorOk || !bookOk) {
    std::fprintf(stderr, "a probe reported nothing\n");
    return 1;
  }
  const double floorShare = 100 * floorCpu / floorWall, bookShare = 100 * bookCpu / bookWall;
  std::printf("CPU over %s s of the event loop (QPA %s), %% of one core\n", seconds.c_str(), std::getenv("QT_QPA_PLATFORM"));
  std::printf("  floor (one idle 16 ms timer)        %6.2f %%  (%.2f s)\n", floorShare, floorCpu);
  std::printf("  textbook (Form41 shown, all timers)  %6.2f %%  (%.2f s)\n", bookShare, bookCpu);
  std::printf("  ratio %.1f   goal < 5 %% of one core: %s\n", bookShare / floorShare, bookShare < 5 ? "met" : "missed");
  return 0;
}
