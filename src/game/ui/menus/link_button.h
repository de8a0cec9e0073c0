#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace game {

// The five services the title links to, in the order their buttons stand.
inline constexpr std::array<const char*, 5> kLinkServices{"Instagram", "Itchio", "TikTok",
                                                          "Twitter", "Youtube"};

// A picture button that opens its page in the system browser. The game runs on; nothing is
// written and no tick is sent.
class LinkButton : public eng::ui::Button {
 public:
  LinkButton(std::string service, std::string address);
  std::string address;
  // Opens the address when it is a web address; anything else is refused with a message.
  bool open() const;
};

// Reads the addresses of the services from a JSON object file {"Instagram": "https://…", …}.
// A missing or broken file (or a folder, a pipe, a file of more than 64 KB in its place), a value
// that is not a text or not a web address, is reported on stderr in one line and left out; the
// button of that service then opens nothing.
std::map<std::string, std::string, std::less<>> load_profile_links(const std::string& path);
std::map<std::string, std::string, std::less<>> parse_profile_links(std::string_view json,
                                                                    std::string_view source);

// The file under the game's data folder.
std::string profile_links_path();

}  // namespace game
