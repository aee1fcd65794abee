// Comparisons that are put together now and evaluated later, and acting on their outcome.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/common/operators.h"

namespace Kestrova::Common::Api {

class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual bool Check() const = 0;
};

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
  virtual void Undo() = 0;
};

template <class T>
class IBuilder {
 public:
  virtual ~IBuilder() = default;
  virtual T Build() const = 0;
};

}  // namespace Kestrova::Common::Api

namespace Kestrova::Common::Impl {

// `T` must be default constructible and three-way comparable. Until the setters are called, it
// compares two value-initialised operands for equality, so a Condition<int> checks 0 == 0 and
// holds.
template <class T>
class Condition final : public Api::ICondition {
 public:
  explicit Condition(std::shared_ptr<const Api::IEquality> equality) : _equality(std::move(equality)) {}

  void SetType(Api::EqualityOperator type) { _type = type; }
  void SetValue1(T value1) { _value1 = std::move(value1); }
  void SetValue2(T value2) { _value2 = std::move(value2); }

  // Uses the operator and operands as they stand at the time of the call. `_equality` is
  // dereferenced unchecked, so it must not be null.
  bool Check() const override { return _equality->Check(_type, _value1, _value2); }

 private:
  std::shared_ptr<const Api::IEquality> _equality;
  Api::EqualityOperator _type = Api::EqualityOperator::Equal;
  T _value1{}, _value2{};
};

/// Holds one condition for its whole life, so WithEquality also changes what Build has already handed out.
class ConditionBuilder final : public Api::IBuilder<std::shared_ptr<Api::ICondition>> {
 public:
  // Replaces all three parts in place. After Build, a call with LessThan, 1, 2 makes the pointer
  // already handed out check 1 < 2.
  ConditionBuilder& WithEquality(Api::EqualityOperator type, int value1, int value2) {
    _condition->SetType(type);
    _condition->SetValue1(value1);
    _condition->SetValue2(value2);
    return *this;
  }

  // Each call returns the same object, not a copy. Shared ownership lets it outlive the builder,
  // and a copied builder shares it too.
  std::shared_ptr<Api::ICondition> Build() const override { return _condition; }

 private:
  std::shared_ptr<Condition<int>> _condition = std::make_shared<Condition<int>>(std::make_shared<EqualityComparer>());
};

/// Checks a condition once and runs one of two things.
class IConditionResult {
 public:
  using Action = std::function<void()>;

  virtual ~IConditionResult() = default;
  virtual void Result(const Api::ICondition& condition, const Action& isTrue, const Action& isFalse) const = 0;
  virtual void Result(const Api::ICondition& condition, Api::ICommand& isTrue, Api::ICommand& isFalse) const = 0;
};

class ConditionResult final : public IConditionResult {
 public:
  // Only the chosen action is called. If that one is empty, std::function throws
  // std::bad_function_call; an empty one on the other side does no harm.
  void Result(const Api::ICondition& condition, const Action& isTrue, const Action& isFalse) const override {
    (condition.Check() ? isTrue : isFalse)();
  }
  // Runs Execute on the chosen command and never calls Undo, which is left to the caller.
  void Result(const Api::ICondition& condition, Api::ICommand& isTrue, Api::ICommand& isFalse) const override {
    (condition.Check() ? isTrue : isFalse).Execute();
  }
};

}  // namespace Kestrova::Common::Impl
