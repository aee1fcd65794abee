// A vector whose index is a checked int.
#pragma once

#include <vector>

namespace engine {

// Makes a bad index end in ThrowOutOfRange instead of undefined behaviour. Both index operators go
// through Checked, which tests the signed index before the vector's unsigned one could turn -1
// into a huge position. IndexOf calls the base operator directly, since its loop already stays
// within range.
[[noreturn]] void ThrowOutOfRange(long index, long size);

template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(long index) const { return index >= 0 && index < Count(); }

  typename Base::reference operator[](long index) { return Base::operator[](Checked(index)); }
  typename Base::const_reference operator[](long index) const { return Base::operator[](Checked(index)); }

  /// The first position of `value`, or -1.
  int IndexOf(const T& value) const {
    for (int i = 0; i < Count(); ++i) {
      if (Base::operator[](i) == value) return i;
    }
    return -1;
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }

 private:
  long Checked(long index) const {
    if (!HasIndex(index)) ThrowOutOfRange(index, Count());
    return index;
  }
};

}  // namespace engine
