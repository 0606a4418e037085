// How many fields an aggregate record has, counted as the most values that
// can initialise it. Only for records without array fields: an array takes
// one value per element.
#pragma once
#include <cstddef>

namespace field_count {

// A value of whatever type the next field has; only ever asked whether it fits.
struct AnyValue {
  template <class T>
  operator T() const;
};

// Clang warns of the fields each shorter trial leaves out; that is the point.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
template <class Record, class... Values>
constexpr auto Fits(int) -> decltype(Record{Values{}...}, true) {
  return true;
}
#pragma GCC diagnostic pop
template <class Record, class... Values>
constexpr bool Fits(...) {
  return false;
}

}  // namespace field_count

template <class Record, class... Values>
constexpr size_t FieldCount() {
  if constexpr (field_count::Fits<Record, Values..., field_count::AnyValue>(0))
    return FieldCount<Record, Values..., field_count::AnyValue>();
  else
    return sizeof...(Values);
}
