/*
 * Reads the services' addresses from a JSON file and opens one in the browser on request.
 * load_profile_links reads the text under a size limit and hands it to parse_profile_links, which
 * keeps the known services with acceptable addresses. LinkButton tests its address again in
 * open(), because the field is public and may have been set from elsewhere.
 */
#include "game/ui/menus/link_button.h"

#include <fmt/core.h>

#include "engine/os/os.h"
#include "engine/render/picture_library.h"
#include "engine/storage/file_io.h"
#include "engine/storage/json_file.h"

namespace game {

namespace {
// The file is five lines; anything far larger or nested is not it.
constexpr size_t kMaxLinkFileBytes = 64 * 1024;
constexpr int kMaxLinkDepth = 4;
constexpr size_t kMaxAddressBytes = 2048;
// Paired by index with kLinkServices, so both lists must keep the same order and length: "TikTok"
// at index 2 gets the third picture. A button with another name gets no icon.
constexpr const char* kIcons[] = {"UI/icon_link_photo.png", "UI/icon_link_store.png",
                                  "UI/icon_link_shortvideo.png", "UI/icon_link_microblog.png",
                                  "UI/icon_link_video.png"};
}  // namespace

LinkButton::LinkButton(std::string service, std::string a)
    : eng::ui::Button(std::move(service)), address(std::move(a)) {
  flat = true;
  for (size_t i = 0; i < kLinkServices.size(); ++i)
    if (name() == kLinkServices[i]) set_icon(kIcons[i]);
}

bool LinkButton::open() const {
  // A service without an address is an expected case, so it fails without a message.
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
  std::string why;
  const auto doc = eng::parse_json_text(json, kMaxLinkDepth, why);
  if (!doc || !doc->is_object()) {
    fmt::print(stderr, "swivel: {}: {}; no profile links\n", source,
               doc ? "not a JSON object of addresses" : why);
    return out;
  }
  // Goes through the known services, not the keys of the file: an extra key is ignored silently,
  // and one bad entry does not cost the others.
  for (const char* service : kLinkServices) {
    const auto it = doc->find(service);
    if (it == doc->end()) {
      fmt::print(stderr, "swivel: {}: no address for {}\n", source, service);
      continue;
    }
    // The order matters: the value is read as a string only after is_string has held.
    if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxAddressBytes ||
        !eng::is_web_address(it->get_ref<const std::string&>())) {
      fmt::print(stderr, "swivel: {}: the address of {} is not an http or https address\n", source,
                 service);
      continue;
    }
    out.emplace(service, it->get<std::string>());
  }
  return out;
}

std::map<std::string, std::string, std::less<>> load_profile_links(const std::string& path) {
  const eng::TextReadResult read = eng::read_text_file(path, kMaxLinkFileBytes);
  if (!read) {
    fmt::print(stderr, "swivel: {} {}; no profile links\n", path, read.error);
    return {};
  }
  return parse_profile_links(*read.text, path);
}

std::string profile_links_path() {
  std::string dir = eng::pictures().data_dir();
  if (dir.empty()) dir = SWIVEL_SOURCE_DATA_DIR;
  return dir + "/profile_links.json";
}

}  // namespace game
