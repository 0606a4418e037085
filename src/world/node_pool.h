// Fixed-size slots for records that come and go by the thousand a second
// (every bullet and explosion particle is one): a free list over slabs
// instead of the allocator, so taking and giving back are a few moves and
// the records made together lie together. Slots are never handed back to
// the system; a slot given back is the next one taken. Not thread-safe: the
// game's logic runs on one thread.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

template <size_t Size, size_t Align>
class NodePool {
 public:
  // A slab holds this many slots.
  static constexpr size_t kSlabSlots = 256;

  void* Take() {
    if (!free_) AddSlab();
    Slot* slot = free_;
    free_ = slot->next;
    return slot;
  }
  void Give(void* p) {
    if (!p) return;
    Slot* slot = static_cast<Slot*>(p);
    slot->next = free_;
    free_ = slot;
  }

 private:
  union Slot {
    Slot* next;
    alignas(Align) unsigned char bytes[Size];
  };

  // A fresh slab's slots go out in the order they lie in.
  void AddSlab() {
    slabs_.push_back(std::make_unique<Slot[]>(kSlabSlots));
    Slot* slab = slabs_.back().get();
    for (size_t i = kSlabSlots; i-- > 0;) {
      slab[i].next = free_;
      free_ = &slab[i];
    }
  }

  std::vector<std::unique_ptr<Slot[]>> slabs_;
  Slot* free_ = nullptr;
};
