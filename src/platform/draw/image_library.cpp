/*
 * Maps names to drawing functions and runs them on request; the images are not kept, so each
 * successful lookup draws again. A name may end in # and six hex digits, in which case find looks
 * up the part before it and works that colour into the tinted layer. draw builds on find and
 * always yields an image, using a plain box when the lookup fails.
 */
#include "platform/draw/image_library.h"

#include "platform/core/log.h"

#include <algorithm>

namespace platform {

namespace {

// "RRGGBB" as a colour, or nothing.
std::optional<Color> parseHex(std::string_view hex) {
  if (hex.size() != 6) return std::nullopt;
  int v[3] = {0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    const char c = hex[static_cast<size_t>(i)];
    const int d = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
    if (d < 0) return std::nullopt;
    // Two digits make one channel: "1E" gives 1, then 1 * 16 + 14 = 30.
    v[i / 2] = v[i / 2] * 16 + d;
  }
  return Color::rgb(v[0], v[1], v[2]);
}

// A round glow: opaque core fading to nothing, tinted by each particle's colour.
Image softDot() {
  Image img{Raster(32, 32), std::nullopt, 0};
  for (int i = 0; i < 8; ++i) {
    // The radius shrinks from 15 to 3.8 while alpha rises from 0.18 to 0.6, so the overlapping
    // discs build up towards the centre.
    const float r = 15.0f - static_cast<float>(i) * 1.6f;
    img.tinted.fill(shapes::circle({16, 16}, r), Color{1, 1, 1, 0.18f + 0.06f * static_cast<float>(i)});
  }
  return img;
}

}  // namespace

ImageLibrary::ImageLibrary(Log* log) : log_(log) { add("soft_dot", softDot); }

void ImageLibrary::add(std::string name, ImageDrawing drawing) {
  // Has to run before name is moved from. Forgetting the old warning lets the name be reported
  // again if its new drawing is empty.
  warned_.erase(name);
  drawings_[std::move(name)] = std::move(drawing);
}

bool ImageLibrary::contains(std::string_view name) const {
  if (const size_t hash = name.rfind('#'); hash != std::string_view::npos) {
    // Recursion checks stacked suffixes from the last one inwards.
    return parseHex(name.substr(hash + 1)) && contains(name.substr(0, hash));
  }
  return drawings_.count(std::string(name)) > 0;
}

std::vector<std::string> ImageLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(drawings_.size());
  for (const auto& [name, drawing] : drawings_) out.push_back(name);
  // Sorted so that callers don't depend on the container's order.
  std::sort(out.begin(), out.end());
  return out;
}

ImageDrawing ImageLibrary::drawing(std::string_view name) const {
  const auto it = drawings_.find(std::string(name));
  return it == drawings_.end() ? ImageDrawing{} : it->second;
}

std::optional<ImageLibrary::Coloured> ImageLibrary::splitColour(std::string_view name) {
  const size_t hash = name.rfind('#');
  if (hash == std::string_view::npos) return std::nullopt;
  const auto colour = parseHex(name.substr(hash + 1));
  if (!colour) return std::nullopt;
  // The base is a view into the caller's text and must not outlive it.
  return Coloured{name.substr(0, hash), *colour};
}

Image ImageLibrary::withBaseColour(Image image, Color colour) {
  // The colour goes into the tinted layer, so that a white tint shows it and other tints
  // (a red blink) still apply on top.
  Raster coloured(image.tinted.width(), image.tinted.height());
  // Only the tinted layer is redrawn; the overlay and slice border pass through unchanged.
  coloured.stamp(image.tinted, {0, 0, static_cast<float>(coloured.width()), static_cast<float>(coloured.height())},
                 colour);
  image.tinted = std::move(coloured);
  return image;
}

std::optional<Image> ImageLibrary::find(std::string_view name) const {
  // Any # makes the name a coloured one, so a malformed suffix fails the lookup instead of being
  // tried as a plain name.
  if (name.rfind('#') != std::string_view::npos) {
    const auto coloured = splitColour(name);
    auto image = coloured ? find(coloured->base) : std::nullopt;
    if (!image) return std::nullopt;
    return withBaseColour(std::move(*image), coloured->colour);
  }
  const auto it = drawings_.find(std::string(name));
  // An empty drawing can't be called, so it counts as unknown.
  if (it == drawings_.end() || !it->second) return std::nullopt;
  return it->second();
}

Image ImageLibrary::draw(std::string_view name, bool* known) {
  auto image = find(name);
  if (known) *known = image.has_value();
  if (image) return std::move(*image);
  // The emplace comes last, so a name is marked only when its warning is really logged, and
  // repeated draws stay quiet.
  if (log_ && !name.empty() && warned_.emplace(name).second) {
    log_->warning(fmt::format("No picture is registered as \"{}\"; it is drawn as a plain box.", name));
  }
  return fallback();
}

Image ImageLibrary::fallback() {
  const Color outline = Color::rgb(28, 32, 48);
  // The rounded corners end 16 pixels in (a margin of 2 plus a radius of 14), within the border of
  // 22, so stretching leaves them intact.
  Image img{Raster(64, 64), Raster(64, 64), 22};
  const Shape s = shapes::roundRect({32, 32}, {30, 30}, 14);
  img.tinted.fill(s, kWhite);
  // Intersecting with the box keeps the darker bottom band inside its rounded corners.
  img.tinted.fill(shapes::intersect(s, shapes::roundRect({32, 56}, {32, 8}, 0)), Color{0.86f, 0.88f, 0.92f, 1});
  // Taking away the shape shrunk by 4 leaves a ring for the outline.
  img.overlay->fill(shapes::subtract(s, s.grown(-4)), outline);
  return img;
}

}  // namespace platform
