// The analytics service of this machine: its dependency check answers with a set status,
// "available" unless a test (or --games fail) says otherwise.
#pragma once

#include "engine/services/AnalyticsService.h"

namespace engine {

struct ServiceContext;

class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(ServiceContext& context, DependencyStatus answer = DependencyStatus::Available)
      : context_(context), answer_(answer) {}
  ~LocalAnalytics() override;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

 private:
  ServiceContext& context_;
  DependencyStatus answer_;
};

}  // namespace engine
