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

// Runs the real program with `args` (already quoted as needed) and collects what it prints;
// `env` goes before it ("SWIVEL_DATA_DIR='…'").
inline Run run_swivel(const std::string& args, const std::string& env = {}) {
  Run r;
  const std::string cmd = env + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + SWIVEL_BINARY +
                          "' " + args + " 2>&1";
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
