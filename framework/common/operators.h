// Bitwise, arithmetic and comparison operators as objects, for code that picks its operation at run time.
#pragma once

#include <compare>
#include <concepts>
#include <type_traits>

namespace Kestrova::Common::Api {

enum class BitwiseOperator { Not, Or, And, Xor };
enum class MathematicalOperator { Add, Subtract, Multiply, Divide };
enum class EqualityOperator { Equal, NotEqual, GreaterThan, LessThan, GreaterThanOrEqual, LessThanOrEqual };

template <class T>
class IBitwise {
 public:
  virtual ~IBitwise() = default;
  virtual T Not(T value) const = 0;
  virtual T Or(T value1, T value2) const = 0;
  virtual T And(T value1, T value2) const = 0;
  virtual T Xor(T value1, T value2) const = 0;
};

template <class T>
class IMathematical {
 public:
  virtual ~IMathematical() = default;
  virtual T Add(T value1, T value2) const = 0;
  virtual T Subtract(T value1, T value2) const = 0;
  virtual T Multiply(T value1, T value2) const = 0;
  virtual T Divide(T value1, T value2) const = 0;
  virtual T Calculate(MathematicalOperator type, T value1, T value2) const = 0;
};

/// Compares two values of any ordered type.
class IEquality {
 public:
  virtual ~IEquality() = default;

  // A template cannot be virtual, so the comparison happens here and only its outcome goes to the
  // virtual Holds. That lets one implementation serve every `T`.
  template <std::three_way_comparable T>
  bool Check(EqualityOperator type, const T& value1, const T& value2) const {
    return Holds(type, value1 <=> value2);
  }

  // Both arguments must have the same type although each is `auto`, because Check deduces a single
  // `T`: Equal(1, 2L) does not compile. This goes for the five shortcuts below as well.
  bool Equal(const auto& a, const auto& b) const { return Check(EqualityOperator::Equal, a, b); }
  bool NotEqual(const auto& a, const auto& b) const { return Check(EqualityOperator::NotEqual, a, b); }
  bool GreaterThan(const auto& a, const auto& b) const { return Check(EqualityOperator::GreaterThan, a, b); }
  bool LessThan(const auto& a, const auto& b) const { return Check(EqualityOperator::LessThan, a, b); }
  bool GreaterThanOrEqual(const auto& a, const auto& b) const {
    return Check(EqualityOperator::GreaterThanOrEqual, a, b);
  }
  bool LessThanOrEqual(const auto& a, const auto& b) const { return Check(EqualityOperator::LessThanOrEqual, a, b); }

 private:
  // Strong and weak orderings convert to a partial one, so this parameter accepts the result of
  // any `<=>`, including the unordered result that a NaN gives.
  virtual bool Holds(EqualityOperator type, std::partial_ordering order) const = 0;
};

}  // namespace Kestrova::Common::Api

namespace Kestrova::Common::Impl {

template <std::integral T>
class Bitwise final : public Api::IBitwise<T> {
 public:
  T Not(T value) const override {
    // `~` would promote a bool to int: ~1 is -2, which converts back to true. Hence the logical
    // not.
    if constexpr (std::same_as<T, bool>) {
      return !value;
    } else {
      // Types narrower than int are promoted first, so the cast cuts the result back: for an 8-bit
      // unsigned 5, ~5 is -6 and becomes 250.
      return static_cast<T>(~value);
    }
  }
  T Or(T value1, T value2) const override { return static_cast<T>(value1 | value2); }
  T And(T value1, T value2) const override { return static_cast<T>(value1 & value2); }
  T Xor(T value1, T value2) const override { return static_cast<T>(value1 ^ value2); }
};

/// Whole numbers wrap on overflow, and give 0 when divided by 0.
template <class T>
requires std::is_arithmetic_v<T>
class Mathematical final : public Api::IMathematical<T> {
 public:
  // For a 32-bit int, 2147483647 + 1 is 2147483648 in the wide unsigned type, and the cast back
  // gives -2147483648. Floating-point types are worked on as they are.
  T Add(T value1, T value2) const override { return static_cast<T>(Wrapping(value1) + Wrapping(value2)); }
  T Subtract(T value1, T value2) const override { return static_cast<T>(Wrapping(value1) - Wrapping(value2)); }
  T Multiply(T value1, T value2) const override { return static_cast<T>(Wrapping(value1) * Wrapping(value2)); }

  T Divide(T value1, T value2) const override {
    // Floating-point division skips this check, so dividing by zero there follows the platform's
    // floating-point rules instead of giving 0.
    if constexpr (std::integral<T>) {
      if (value2 == 0) return 0;
    }
    if constexpr (std::signed_integral<T>) {
      // Negates by wrapping subtraction, so the most negative value divided by -1 gives itself.
      if (value2 == -1) return Subtract(0, value1);  // The processor traps on the most negative value.
    }
    return static_cast<T>(value1 / value2);
  }

  T Calculate(Api::MathematicalOperator type, T value1, T value2) const override {
    using Operator = Api::MathematicalOperator;
    // Add has no case of its own: the default covers it, along with any value outside the
    // enumeration.
    switch (type) {
      case Operator::Subtract: return Subtract(value1, value2);
      case Operator::Multiply: return Multiply(value1, value2);
      case Operator::Divide: return Divide(value1, value2);
      default: return Add(value1, value2);
    }
  }

 private:
  /// Signed overflow is undefined, so whole numbers are worked on without a sign.
  using Wrapping = std::conditional_t<std::integral<T>, unsigned long long, T>;
};

// For 5 and 3 the order is greater, so NotEqual, GreaterThan and GreaterThanOrEqual hold. With a
// NaN the order is unordered: NotEqual holds and the other five are false.
class EqualityComparer final : public Api::IEquality {
  bool Holds(Api::EqualityOperator type, std::partial_ordering order) const override {
    using Operator = Api::EqualityOperator;
    switch (type) {
      case Operator::NotEqual: return order != 0;
      case Operator::GreaterThan: return order > 0;
      case Operator::LessThan: return order < 0;
      case Operator::GreaterThanOrEqual: return order >= 0;
      case Operator::LessThanOrEqual: return order <= 0;
      default: return order == 0;
    }
  }
};

}  // namespace Kestrova::Common::Impl
