// A picture in memory, with straight alpha, and the few things that the baker does to one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Box&) const = default;
};

Box Intersection(const Box& a, const Box& b);
Box Grown(const Box& box, int margin);

class Image {
 public:
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  Box Bounds() const { return {0, 0, width, height}; }
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// The smallest box around the pixels that are more opaque than `alpha`; empty if there are none.
  Box InkBounds(int alpha = 0) const;

  /// The pixels of `box`; those outside the picture are clear.
  Image Cropped(const Box& box) const;

  /// Gives clear pixels near the ink its colour, so that filtering mixes no black into an edge.
  void BleedColour();

  /// Copies `source` to (x, y) and repeats its edge `padding` times around it, so that filtering finds no seam.
  void PasteExtruded(const Image& source, int x, int y, int padding);

  /// The picture at 1 / `factor` of its size each way. Each pixel averages those that it covers, weighted by their
  /// alpha so that clear ones leave no dark fringe; where all are clear their colours are kept as they are, for
  /// filtering at the edges. A last row or column that it covers only in part counts for what it covers.
  Image Reduced(double factor) const;

  /// The picture as a QOI file.
  std::string EncodeQoi() const;

 private:
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace baker
