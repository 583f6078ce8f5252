// Included ahead of GoogleTest when the unit tests are cross-built with
// mingw: its default thread model has no std::mutex, which GoogleTest's
// Notification (used only by its own thread tests) is built on. The unit
// tests run on one thread, so a flag does.
#pragma once

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  void Notify() { notified_ = true; }
  void WaitForNotification() const {}

 private:
  bool notified_ = false;
};

}  // namespace internal
}  // namespace testing
