/*
 * Answers sign-in and score reports with false through the queue, never inside the call; a null
 * callback posts nothing.
 */
#include "engine/services/FailingGamesService.h"

#include "engine/services/ServiceContext.h"

namespace engine {

FailingGamesService::~FailingGamesService() { context_.queue.Cancel(this); }

void FailingGamesService::Fail(std::function<void(bool)> done) {
  if (done) context_.queue.Post(this, [done = std::move(done)] { done(false); });
}

}  // namespace engine
