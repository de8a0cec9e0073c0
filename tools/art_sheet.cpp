// Saves the procedural pictures as PNG files so a person can look at them: one contact sheet
// of every picture (optionally only names with a prefix), or each picture as its own file.
//
//   art_sheet --out sheet.png [--prefix Player/Char1_] [--background]
//   art_sheet --export-dir data/tiles --prefix tiles/

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/art.h"

namespace {

// Table-driven CRC-32 with the reflected polynomial PNG uses. The inversion on entry undoes the
// one on exit, so passing an earlier result as `crc` carries on over further bytes as if all had
// come in one call.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i)
    crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

// Highest byte first, as PNG and the zlib checksum need: 1024 goes out as 00 00 04 00.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8)
    out.push_back(uint8_t(v >> s));
}

// `type` must point to at least four characters. The length counts the data alone, while the
// checksum covers type and data, which is why the two are joined in `body` first.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, uint32_t(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(body.data(), body.size()));
}

// A PNG with the image data in uncompressed ("stored") deflate blocks: large but simple and
// readable by every viewer.
bool write_png(const std::string& path, const eng::Image& img) {
  std::vector<uint8_t> raw;
  // Each row takes one filter byte and four bytes per pixel.
  raw.reserve(size_t(img.height()) * (img.width() * 4 + 1));
  for (int y = 0; y < img.height(); ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < img.width(); ++x) {
      const eng::Rgba c = img.get(x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
    }
  }
  // The zlib header. Read as one big-endian number it must be a multiple of 31: 0x7801 is 30721,
  // or 31 * 991.
  std::vector<uint8_t> z{0x78, 0x01};
  size_t pos = 0;
  // A stored block's length has 16 bits, so longer data is split: 409700 bytes make six blocks of
  // 65535 and a last one of 16490. The body runs once even for empty data, because the stream
  // needs a final block.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    // The lowest bit marks the last block and the next two, left 0, mean "stored". A whole byte
    // will do because stored blocks end on a byte boundary.
    z.push_back(pos + n == raw.size() ? 1 : 0);
    // Length, then its bitwise complement, both low byte first, unlike the big-endian numbers
    // around them.
    z.push_back(uint8_t(n));
    z.push_back(uint8_t(n >> 8));
    z.push_back(uint8_t(~n));
    z.push_back(uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 over the unpacked bytes, not over the blocks. Reducing at each step keeps both sums
  // below 65536, so they fit the two halves of one 32-bit number.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);

  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, uint32_t(img.width()));
  put32(ihdr, uint32_t(img.height()));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(f);
}

// Works in two passes, since the sheet's height is known only once every picture has its place in
// `at`. At width 1024, two pictures 500 wide sit at x 4 and 508; a third would end past the edge
// and starts a new row.
eng::Image contact_sheet(const std::vector<std::pair<std::string, eng::Image>>& pics, int width,
                         bool background) {
  // Shelf packing in name order, a 4 px gap between pictures.
  const int gap = 4;
  int x = gap, y = gap, shelf = 0;
  std::vector<std::pair<int, int>> at;
  for (const auto& [name, img] : pics) {
    // The `x > gap` test keeps a picture wider than the sheet from leaving an empty row above it.
    if (x + img.width() + gap > width && x > gap) {
      x = gap;
      y += shelf + gap;
      shelf = 0;
    }
    at.emplace_back(x, y);
    x += img.width() + gap;
    shelf = std::max(shelf, img.height());
  }
  eng::Image sheet(width, y + shelf + gap,
                   background ? eng::Rgba{90, 105, 136, 255} : eng::Rgba{58, 68, 102, 255});
  for (size_t i = 0; i < pics.size(); ++i) {
    // A checker under each picture shows its transparent parts.
    const auto& img = pics[i].second;
    for (int yy = 0; yy < img.height(); ++yy)
      for (int xx = 0; xx < img.width(); ++xx) {
        const bool dark = ((xx / 4) + (yy / 4)) % 2;
        sheet.set(at[i].first + xx, at[i].second + yy,
                  dark ? eng::Rgba{120, 130, 150, 255} : eng::Rgba{150, 160, 180, 255});
      }
    // Has to follow the checker, which would otherwise paint over the picture.
    sheet.blit(img, at[i].first, at[i].second);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Save the game's procedural pictures as PNG files"};
  std::string out = "art_sheet.png", prefix, export_dir;
  int width = 1024;
  bool list = false;
  app.add_option("--out", out, "contact sheet file");
  app.add_option("--prefix", prefix, "only pictures whose name starts with this");
  app.add_option("--width", width, "contact sheet width")->check(CLI::Range(64, 8192));
  app.add_option("--export-dir", export_dir, "write each picture under this folder instead");
  app.add_flag("--list", list, "print the names only");
  CLI11_PARSE(app, argc, argv);

  std::vector<std::pair<std::string, eng::Image>> pics;
  for (const std::string& name : art::picture_names()) {
    // True only for a match at position 0; an empty prefix lets every name through.
    if (name.rfind(prefix, 0) != 0) continue;
    if (list) {
      std::printf("%s\n", name.c_str());
      continue;
    }
    if (auto img = art::make_picture(name)) pics.emplace_back(name, std::move(*img));
  }
  // Comes before the empty check, because listing never fills `pics`.
  if (list) return 0;
  if (pics.empty()) {
    std::fprintf(stderr, "art_sheet: no picture starts with '%s'\n", prefix.c_str());
    return 1;
  }
  if (!export_dir.empty()) {
    for (const auto& [name, img] : pics) {
      // With prefix `tiles/`, a name `tiles/a/b` is written to `a/b` under the folder. A name
      // equal to the whole prefix would leave nothing, so its last part is used.
      std::string rel = name.substr(prefix.size());
      if (rel.empty()) rel = std::filesystem::path(name).filename().string();
      const std::filesystem::path path = std::filesystem::path(export_dir) / rel;
      // The error is not looked at here: without the folder, opening the file fails and
      // `write_png` returns false.
      std::error_code ec;
      std::filesystem::create_directories(path.parent_path(), ec);
      if (!write_png(path.string(), img)) {
        std::fprintf(stderr, "art_sheet: cannot write %s\n", path.string().c_str());
        return 1;
      }
    }
    std::printf("wrote %zu pictures under %s\n", pics.size(), export_dir.c_str());
    return 0;
  }
  if (!write_png(out, contact_sheet(pics, width, false))) {
    std::fprintf(stderr, "art_sheet: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("wrote %zu pictures to %s\n", pics.size(), out.c_str());
  return 0;
}
