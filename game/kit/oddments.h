// Three small types on which nothing in the game depends.
#pragma once

#include <array>
#include <cstdint>

#include "engine/prelude.h"

/// Marks its object as a knife.
class Knife : public Component {};

/// Holds a set of sides.
class EnumTest : public Component {
 public:
  enum class Direction : uint8_t {
    None = 0,
    Top = 1,
    Right = 2,
    Bottom = 4,
    Left = 8,
    TopRight = Top | Right,
    TopLeft = Top | Left,
    TopBottom = Top | Bottom,
    LeftRight = Left | Right,
    TopLeftRight = Top | LeftRight,
    TopLeftBottom = TopBottom | Left,
    TopRightBottom = TopBottom | Right,
    BottomLeftRight = Bottom | LeftRight,
    BottomLeft = Bottom | Left,
    BottomRight = Bottom | Right,
    All = TopBottom | LeftRight,
  };

  static void Describe(Schema<EnumTest>& schema);

  void SetDirection(Direction direction) { Dir = direction; }
  /// Whether all of those sides are in the set.
  bool CheckDirection(Direction sides) const;
  /// Sets top and bottom, and logs each side.
  void Check();

  Direction Dir = Direction::BottomLeft;
};
ENUM_NAMES(EnumTest::Direction, None, Top, Right, Bottom, Left, TopRight, TopLeft, TopBottom, LeftRight, TopLeftRight,
           TopLeftBottom, TopRightBottom, BottomLeftRight, BottomLeft, BottomRight, All)

/// An int as four bytes, the lowest first, and so as a colour.
struct Int32Converter {
  using Rgba = std::array<uint8_t, 4>;

  constexpr Int32Converter(int32_t value) : Byte1(value), Byte2(value >> 8), Byte3(value >> 16), Byte4(value >> 24) {}
  constexpr Int32Converter(Rgba colour) : Byte1(colour[0]), Byte2(colour[1]), Byte3(colour[2]), Byte4(colour[3]) {}

  constexpr int32_t Value() const { return Byte1 | Byte2 << 8 | Byte3 << 16 | Byte4 << 24; }
  constexpr operator int32_t() const { return Value(); }
  constexpr operator Rgba() const { return {Byte1, Byte2, Byte3, Byte4}; }

  uint8_t Byte1, Byte2, Byte3, Byte4;
};
