// Root reads and searches whatever a file's mode says. For its lifetime this
// takes that power out of the calling thread's effective capabilities, so a
// test run as root meets a mode-000 file as a player does; other users have
// no such power to lose.
#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    ok_ = Call(SYS_capget, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ok_ = ok_ && Call(SYS_capset, lowered);
  }
  ~WithoutReadOverride() {
    if (ok_) Call(SYS_capset, saved_);
  }
  WithoutReadOverride(const WithoutReadOverride&) = delete;
  WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;
  bool ok() const { return ok_; }

 private:
  static bool Call(long call, __user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(call, &header, data) == 0;
  }
  __user_cap_data_struct saved_[2] = {};
  bool ok_ = false;
};
