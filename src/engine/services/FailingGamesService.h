// A games service that is never reached (tests, --games fail): sign-in and reports fail.
#pragma once

#include "engine/services/GamesService.h"

namespace engine {

struct ServiceContext;

class FailingGamesService : public GamesService {
 public:
  explicit FailingGamesService(ServiceContext& context) : context_(context) {}
  ~FailingGamesService() override;

  void Activate() override {}
  void Authenticate(std::function<void(bool)> done) override { Fail(std::move(done)); }
  bool IsAuthenticated() const override { return false; }
  void ReportScore(std::int64_t, const std::string&, std::function<void(bool)> done) override { Fail(std::move(done)); }
  void ShowLeaderboard(const std::string&) override {}
  void SignOut() override {}

 private:
  void Fail(std::function<void(bool)> done);
  ServiceContext& context_;
};

}  // namespace engine
