/*
 * Turns a name from the command line or the environment into a RenderPath, and offers two probes,
 * one on a GL renderer string and one on device files, that help tell a real GPU from a software
 * one. Names are compared in lower case throughout.
 */
#include "platform/sdl/render_path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

namespace eng::sdl {

namespace {

struct Named {
  RenderPath path;
  const char* name;
};
constexpr std::array<Named, 3> kNames{
    {{RenderPath::Auto, "auto"}, {RenderPath::Gpu, "gpu"}, {RenderPath::Software, "software"}}};

std::string lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, so the bytes pass through as unsigned char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

std::optional<RenderPath> parse_render_path(std::string_view name) {
  const std::string n = lower(name);
  for (const Named& entry : kNames)
    if (n == entry.name) return entry.path;
  return std::nullopt;
}

const char* render_path_name(RenderPath path) {
  for (const Named& entry : kNames)
    if (entry.path == path) return entry.name;
  return "auto";
}

RenderPath requested_render_path(std::optional<RenderPath> option) {
  if (option) return *option;
  const char* value = std::getenv(kRenderPathVariable);
  // A variable set to nothing counts as unset and gives no warning.
  if (!value || !*value) return RenderPath::Auto;
  if (auto path = parse_render_path(value)) return *path;
  fmt::print(stderr, "swivel: {}={} is not auto, gpu or software; choosing by the machine\n",
             kRenderPathVariable, value);
  return RenderPath::Auto;
}

bool is_software_gl(std::string_view gl_renderer) {
  const std::string n = lower(gl_renderer);
  // These must stay in lower case, since they are searched for in the lowered string.
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
    if (n.find(soft) != std::string::npos) return true;
  return false;
}

bool has_graphics_device() {
#if defined(__linux__)
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists("/dev/nvidia0", ec)) return true;
  // With the error code, a missing directory yields an empty loop instead of an exception.
  for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace eng::sdl
