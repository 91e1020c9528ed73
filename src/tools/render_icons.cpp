// Draws the game's icon for the desktop from its own vector art: PNGs at the usual sizes and a
// scalable SVG, in a hicolor icon-theme tree. Run by the build; the install copies the tree.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/art/icon_art.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/render/svg_image.hpp"
#include "engine/render/texture_store.hpp"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSupersample = 4;  // drawn this much larger and shrunk, for smooth edges
constexpr int kSvgSize = 256;

// The unit square, y up, onto a picture `size` pixels wide, y down.
engine::Affine2 UnitToPicture(float size) { return {size, 0, 0, -size, 0, size}; }

bool WritePng(const engine::VectorSprite& icon, int size, const std::filesystem::path& file) {
  const int large = size * kSupersample;
  engine::DrawList list;
  icon.Tessellate(UnitToPicture(static_cast<float>(large)), engine::Color{}, list.mesh());
  list.Submit({}, 0);
  engine::SoftwareRaster raster(large, large);
  raster.Clear({0, 0, 0, 0});
  raster.Draw(list, engine::TextureStore{});
  return raster.Downsampled(kSupersample).SavePng(file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR ICON_NAME\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  const auto icon = content::art::GameIcon();
  for (int size : kSizes) {
    const auto folder = out / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    if (!WritePng(*icon, size, folder / (name + ".png"))) return 1;
  }
  const auto folder = out / "hicolor" / "scalable" / "apps";
  std::filesystem::create_directories(folder);
  std::ofstream svg(folder / (name + ".svg"));
  svg << engine::SvgImage(*icon, UnitToPicture(kSvgSize), kSvgSize, kSvgSize);
  if (!svg) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], (folder / (name + ".svg")).c_str());
    return 1;
  }
  return 0;
}
