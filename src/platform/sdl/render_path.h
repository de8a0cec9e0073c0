#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::sdl {

// How frames reach the window. The GPU path draws with SDL's accelerated renderer; the
// software path draws the canvas on the CPU and copies it into the window once per frame. A
// software rasteriser posing as a GPU (Mesa's llvmpipe under a virtual X server, a machine
// without a graphics card) spends many times more CPU on the GPU path than the software path
// does, so `Auto` takes the GPU path only where there is a real GPU.
enum class RenderPath { Auto, Gpu, Software };

inline constexpr const char* kRenderPathVariable = "SWIVEL_RENDERER";

// "auto", "gpu", "software"; nothing for anything else.
std::optional<RenderPath> parse_render_path(std::string_view name);
const char* render_path_name(RenderPath path);

// The path asked for: the command-line choice if there is one, else the environment variable
// (a bad value is reported and ignored), else Auto.
RenderPath requested_render_path(std::optional<RenderPath> option);

// Whether a GL renderer string names a software rasteriser ("llvmpipe (LLVM 15.0.6, 256
// bits)", "softpipe", "Software Rasterizer", ...).
bool is_software_gl(std::string_view gl_renderer);

// Whether the machine has any graphics device a GPU driver could use. On Linux that is a DRM
// node or an NVIDIA device; where this cannot be told, true. Asked before any GL library is
// loaded, because loading one costs tens of megabytes even when it is only a software one.
bool has_graphics_device();

}  // namespace eng::sdl
