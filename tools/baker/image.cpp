/*
 * Finds the ink in pictures, crops and pads them, shrinks them and encodes them as QOI. Boxes
 * clipped by Intersection keep the cropping and the bleeding inside the picture. BleedColour
 * changes its picture in place, and has to run before PasteExtruded if the repeated edges are to
 * carry the bled colour; Cropped, Reduced and EncodeQoi leave theirs as it was.
 */
#include "tools/baker/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace baker {

Box Intersection(const Box& a, const Box& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  // Boxes that do not meet give a size of zero or less, which Empty() reports: spans 0 to 4 and 6
  // to 8 give x 6 and width -2.
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

Box Grown(const Box& box, int margin) {
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

Box Image::InkBounds(int alpha) const {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a <= alpha) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Image Image::Cropped(const Box& box) const {
  Image result(box.width, box.height);
  const Box common = Intersection(box, Bounds());
  if (common.Empty()) return result;
  for (int y = common.y; y < common.y + common.height; ++y) {
    // A box that starts at x -1 gets the picture's column 0 in its own column 1.
    std::copy_n(&At(common.x, y), common.width, &result.At(common.x - box.x, y - box.y));
  }
  return result;
}

void Image::BleedColour() {
  constexpr int kReach = 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a != 0) continue;
      const Box near = Intersection(Grown({x, y, 1, 1}, kReach), Bounds());
      int r = 0, g = 0, b = 0, weight = 0;
      for (int v = near.y; v < near.y + near.height; ++v) {
        for (int u = near.x; u < near.x + near.width; ++u) {
          const Pixel& p = At(u, v);
          // Pixels already filled keep alpha 0 and so weigh nothing here, which is why the pass
          // can work in place.
          r += p.r * p.a;
          g += p.g * p.a;
          b += p.b * p.a;
          weight += p.a;
        }
      }
      const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
      if (weight > 0) At(x, y) = {mean(r), mean(g), mean(b), 0};
    }
  }
}

void Image::PasteExtruded(const Image& source, int x, int y, int padding) {
  for (int v = -padding; v < source.height + padding; ++v) {
    for (int u = -padding; u < source.width + padding; ++u) {
      // Clamping picks the nearest edge pixel, so `source` must have pixels, and the target needs
      // `padding` free on every side because At checks no bounds.
      At(x + u, y + v) = source.At(std::clamp(u, 0, source.width - 1), std::clamp(v, 0, source.height - 1));
    }
  }
}

Image Image::Reduced(double factor) const {
  // The tolerance keeps rounding noise in the division from adding an empty row or column.
  Image reduced(static_cast<int>(std::ceil(width / factor - 1e-9)),
                static_cast<int>(std::ceil(height / factor - 1e-9)));
  // The share of each source pixel, along one axis, that falls into the target pixel `at`.
  const auto shares = [factor](int at, int size) {
    std::vector<std::pair<int, double>> result;
    const double from = at * factor, to = std::min((at + 1) * factor, static_cast<double>(size));
    for (int i = static_cast<int>(std::floor(from + 1e-9)); i < to - 1e-9; ++i) {
      // With a factor of 1.5, target pixel 1 spans 1.5 to 3: half of source pixel 1 and the whole
      // of 2.
      result.emplace_back(i, std::min(to, i + 1.0) - std::max(from, static_cast<double>(i)));
    }
    return result;
  };
  for (int y = 0; y < reduced.height; ++y) {
    const auto rows = shares(y, height);
    for (int x = 0; x < reduced.width; ++x) {
      const auto columns = shares(x, width);
      double area = 0, alpha = 0;
      std::array<double, 3> weighted{}, plain{};
      for (const auto& [v, rowShare] : rows) {
        for (const auto& [u, columnShare] : columns) {
          const Pixel& p = At(u, v);
          const double share = rowShare * columnShare;
          const std::array<double, 3> colour{double(p.r), double(p.g), double(p.b)};
          area += share;
          alpha += share * p.a;
          for (std::size_t c = 0; c < colour.size(); ++c) {
            weighted[c] += share * p.a * colour[c];
            plain[c] += share * colour[c];
          }
        }
      }
      const auto byte = [](double value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
      };
      const auto mean = [&](std::size_t c) { return byte(alpha > 0 ? weighted[c] / alpha : plain[c] / area); };
      reduced.At(x, y) = {mean(0), mean(1), mean(2), byte(alpha / area)};
    }
  }
  return reduced;
}

std::string Image::EncodeQoi() const {
  // A run stores its length less one in six bits; 63 and 64 would give the bytes of kRgb and
  // kRgba, so it stops at 62.
  constexpr int kIndex = 0x00, kDiff = 0x40, kLuma = 0x80, kRun = 0xC0, kRgb = 0xFE, kRgba = 0xFF, kLongestRun = 62;
  std::string out = "qoif";
  const auto put = [&out](auto... bytes) { (out.push_back(static_cast<char>(bytes)), ...); };
  const auto fits = [](int value, int limit) { return value >= -limit && value < limit; };
  for (const int size : {width, height}) put(size >> 24, size >> 16, size >> 8, size);
  put(4, 0);  // four channels, sRGB

  std::array<Pixel, 64> seen{};
  Pixel last{0, 0, 0, 255};
  int run = 0;
  const auto endRun = [&] {
    if (run > 0) put(kRun | (run - 1));
    run = 0;
  };
  for (const Pixel& p : pixels) {
    if (p == last) {
      if (++run == kLongestRun) endRun();
      continue;
    }
    endRun();
    const int slot = (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
    const int dr = p.r - last.r, dg = p.g - last.g, db = p.b - last.b;
    if (seen[slot] == p) {
      put(kIndex | slot);
    } else if (p.a != last.a) {
      // The shorter forms below carry no alpha, so a change in it needs all four channels.
      put(kRgba, p.r, p.g, p.b, p.a);
    } else if (fits(dr, 2) && fits(dg, 2) && fits(db, 2)) {
      // Differences of -1, 0 and 1 are stored as 1, 2 and 3: 0x40 | 0x10 | 0x08 | 0x03 = 0x5B.
      put(kDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
    } else if (fits(dg, 32) && fits(dr - dg, 8) && fits(db - dg, 8)) {
      put(kLuma | (dg + 32), (dr - dg + 8) << 4 | (db - dg + 8));
    } else {
      put(kRgb, p.r, p.g, p.b);
    }
    seen[slot] = last = p;
  }
  // A run that reaches the last pixel is still pending.
  endRun();
  put(0, 0, 0, 0, 0, 0, 0, 1);
  return out;
}

}  // namespace baker
