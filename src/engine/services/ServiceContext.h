// What the service providers share: the callback queue and the views the game lends them.
#pragma once

#include "engine/services/ServiceQueue.h"

namespace engine {

class AdView;
class LeaderboardView;

struct ServiceContext {
  ServiceQueue queue;
  AdView* adView = nullptr;
  LeaderboardView* leaderboardView = nullptr;
};

}  // namespace engine
