#include "game/ui/menus/link_button.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/os/os.h"
#include "engine/render/picture_library.h"

namespace game {

namespace {
constexpr const char* kIcons[] = {"UI/icon_link_photo.png", "UI/icon_link_store.png",
                                  "UI/icon_link_shortvideo.png", "UI/icon_link_microblog.png",
                                  "UI/icon_link_video.png"};
}

LinkButton::LinkButton(std::string service, std::string a)
    : eng::ui::Button(std::move(service)), address(std::move(a)) {
  flat = true;
  for (size_t i = 0; i < kLinkServices.size(); ++i)
    if (name() == kLinkServices[i]) set_icon(kIcons[i]);
}

bool LinkButton::open() const {
  if (address.empty()) return false;
  if (!eng::is_web_address(address)) {
    fmt::print(stderr, "swivel: {} link '{}' is not a web address; not opened\n", name(), address);
    return false;
  }
  return eng::os().open_url(address);
}

std::map<std::string, std::string, std::less<>> parse_profile_links(std::string_view json,
                                                                    std::string_view source) {
  std::map<std::string, std::string, std::less<>> out;
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    fmt::print(stderr, "swivel: {}: not a JSON object of addresses; no profile links\n", source);
    return out;
  }
  for (const char* service : kLinkServices) {
    const auto it = doc.find(service);
    if (it == doc.end()) {
      fmt::print(stderr, "swivel: {}: no address for {}\n", source, service);
      continue;
    }
    if (!it->is_string() || !eng::is_web_address(it->get<std::string>())) {
      fmt::print(stderr, "swivel: {}: the address of {} is not an http or https address\n", source,
                 service);
      continue;
    }
    out.emplace(service, it->get<std::string>());
  }
  return out;
}

std::map<std::string, std::string, std::less<>> load_profile_links(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    fmt::print(stderr, "swivel: {} cannot be read; no profile links\n", path);
    return {};
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parse_profile_links(ss.str(), path);
}

std::string profile_links_path() {
  std::string dir = eng::pictures().data_dir();
  if (dir.empty()) dir = SWIVEL_SOURCE_DATA_DIR;
  return dir + "/profile_links.json";
}

}  // namespace game
