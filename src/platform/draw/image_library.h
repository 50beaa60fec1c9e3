// The pictures the engine can show, by name. The content registers a drawing function for
// each name it uses ("name" → a function that draws the Image) when the program starts;
// the window back end calls it the first time the name is shown and keeps the result. The
// engine itself knows no picture and no name.
//
// A suffix "#RRGGBB" (hex) on a registered name gives that image a base colour: "x#3488E8"
// drawn white is blue, and a tint still multiplies it (for content whose tint returns to
// white after a blink). A name nobody registered draws as a plain outlined rounded box,
// with one warning per name so that a typo shows in the log without flooding it.
// The library starts with the engine's own "soft_dot" (a round glow, the particles'
// default image); content may replace it like any other name.
#pragma once

#include "platform/draw/image.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Log;

using ImageDrawing = std::function<Image()>;

class ImageLibrary {
 public:
  // `log` (may be null) receives the unknown-name warnings.
  explicit ImageLibrary(Log* log = nullptr);
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;

  // Registers the drawing for `name`, replacing an earlier one of that name.
  void add(std::string name, ImageDrawing drawing);
  [[nodiscard]] bool contains(std::string_view name) const;
  // Every registered name, sorted.
  [[nodiscard]] std::vector<std::string> names() const;
  // The drawing registered under exactly this name (no colour suffix), or an empty one.
  // A copy: it can be called on another thread while the library changes.
  [[nodiscard]] ImageDrawing drawing(std::string_view name) const;

  // The drawing for `name` (with its colour suffix applied), or nothing when no drawing is
  // registered under it or the suffix is not six hex digits.
  [[nodiscard]] std::optional<Image> find(std::string_view name) const;
  // find(), or else the fallback with a warning the first time this name is asked for. The
  // empty name is how a sprite asks for the plain box, and is never warned about.
  // `known` (may be null) tells which of the two it was.
  Image draw(std::string_view name, bool* known = nullptr);

  // "name#RRGGBB": the name before the suffix and the colour; nothing for other names.
  struct Coloured {
    std::string_view base;
    Color colour;
  };
  [[nodiscard]] static std::optional<Coloured> splitColour(std::string_view name);
  // The image of the base name given that base colour, as find() gives the suffixed name.
  [[nodiscard]] static Image withBaseColour(Image image, Color colour);

  // What unknown names get: a white rounded rectangle with a dark outline.
  [[nodiscard]] static Image fallback();

 private:
  Log* log_;
  std::unordered_map<std::string, ImageDrawing> drawings_;
  std::unordered_set<std::string> warned_;
};

}  // namespace platform
