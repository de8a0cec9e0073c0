#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace e2e {

struct Run {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

// Runs a shell command and collects what it prints.
inline Run run_command(const std::string& cmd) {
  Run r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    r.output.append(buf, n);
  const int status = pclose(p);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Runs the real program with `args` (already quoted as needed) and collects what it prints;
// `env` goes before it ("SWIVEL_DATA_DIR='…'").
inline Run run_swivel(const std::string& args, const std::string& env = {}) {
  return run_command(env + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + SWIVEL_BINARY + "' " +
                     args + " 2>&1");
}

// Runs the real program with `args` and sends it SIG`signal` ("TERM", "INT") once `ready`
// exists (a file the running program writes), however long the program takes to get there; a
// program that never writes it is sent the signal after a minute, and one still running five
// seconds after the signal is killed (exit code 137).
inline Run run_swivel_with_signal(const std::string& signal, const std::filesystem::path& ready,
                                  const std::string& args) {
  return run_command("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -k 5 -s " + signal +
                     " 60 '" + SWIVEL_BINARY + "' " + args + " 2>&1 & pid=$!; n=0; while [ ! -e '" +
                     ready.string() +
                     "' ] && [ $n -lt 6000 ]; do sleep 0.01; n=$((n + 1)); done; " + "kill -s " +
                     signal + " $pid; wait $pid");
}

// A fresh folder for one test's save files, removed afterwards.
struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& tag)
      : path(std::filesystem::temp_directory_path() /
             ("swivel_e2e_" + tag + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

}  // namespace e2e
