/*
 * Posts the status given at construction; the callback carries its own copy of it, so delivery
 * reads no member.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/services/ServiceContext.h"

namespace engine {

LocalAnalytics::~LocalAnalytics() { context_.queue.Cancel(this); }

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  if (done) context_.queue.Post(this, [done = std::move(done), answer = answer_] { done(answer); });
}

}  // namespace engine
