// The service queue: answers arrive in order at the next delivery, never for an owner that went.
#include "engine/services/ServiceQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ServiceQueue, DeliversInOrderAndLeavesWhatCallbacksPostForTheNextDelivery) {
  engine::ServiceQueue queue;
  std::string got;
  int owner = 0;
  queue.Post(&owner, [&] {
    got += "a";
    queue.Post(&owner, [&] { got += "c"; });
  });
  queue.Post(&owner, [&] { got += "b"; });
  queue.Deliver();
  EXPECT_EQ(got, "ab");
  EXPECT_FALSE(queue.empty());
  queue.Deliver();
  EXPECT_EQ(got, "abc");
  EXPECT_TRUE(queue.empty());
}

TEST(ServiceQueue, CancelDropsAnOwnersCallbacksAlsoDuringADelivery) {
  engine::ServiceQueue queue;
  std::string got;
  int gone = 0, kept = 0;
  queue.Post(&kept, [&] {
    got += "k";
    queue.Cancel(&gone);  // the owner goes while its answer waits in this very delivery
  });
  queue.Post(&gone, [&] { got += "g"; });
  queue.Post(&kept, [&] { got += "k"; });
  queue.Deliver();
  EXPECT_EQ(got, "kk");
}

}  // namespace
