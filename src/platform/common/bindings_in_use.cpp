// The kit's copy of the bindings: both kits read keys and buttons through it.
#include "platform/common/bindings.h"

namespace {

Bindings& InUse() {
  static Bindings inUse = DefaultBindings();
  return inUse;
}

}  // namespace

void UseBindings(const Bindings& bindings) { InUse() = bindings; }
const Bindings& BindingsInUse() { return InUse(); }
