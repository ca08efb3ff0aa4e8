/*
 * Runs one countdown per kind of notice, all in the remaining array: 0 means hidden, above 0
 * shown, infinity held until Hide or a later Show. Show, Hold and the notice at Start go through
 * Begin, and Update counts down and fades. Layout then derives visibility and position from
 * remaining and shownAt, so it must run whenever a notice appears or goes.
 */
#include "game/ui/Notices.h"

#include <algorithm>
#include <limits>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace octile {

namespace {
constexpr float kHeld = std::numeric_limits<float>::infinity();
}

const char* Notices::Key(Kind kind) {
  switch (kind) {
    case Kind::SigningIn: return "signingIn";
    case Kind::SignInFailed: return "signInFailed";
    case Kind::ReportFailed: return "reportFailed";
    case Kind::LinkFailed: return "linkFailed";
    case Kind::NotKept: return "notKept";
  }
  return "";
}

void Notices::Start() {
  for (Row& row : rows) row.group->gameObject().SetActive(false);
  if (!engine::App::Current().dataDirProblem().empty()) Begin(Kind::NotKept, startDuration);
}

void Notices::Update() {
  // Unscaled, so notices run out even while game time is slowed or stopped.
  const float dt = engine::Time::unscaledDeltaTime();
  bool changed = false;
  for (int i = 0; i < kKinds; ++i) {
    if (remaining[i] <= 0) continue;
    // Clamped to exactly 0, which Hide and Begin test for; infinity less dt stays infinity, so a
    // held notice keeps alpha 1.
    remaining[i] = std::max(0.0f, remaining[i] - dt);
    changed = changed || remaining[i] == 0;
    rows[i].group->SetAlpha(std::min(1.0f, remaining[i] / fade));
  }
  if (changed) Layout();
}

void Notices::Show(Kind kind) { Begin(kind, duration); }

void Notices::Hold(Kind kind) { Begin(kind, kHeld); }

void Notices::Hide(Kind kind) {
  if (remaining[Index(kind)] == 0) return;
  remaining[Index(kind)] = 0;
  Layout();
}

void Notices::Begin(Kind kind, float seconds) {
  const int i = Index(kind);
  // Only a hidden notice gets a new number; repeating a shown one restarts its time but keeps its
  // place.
  if (remaining[i] == 0) shownAt[i] = ++shows;
  remaining[i] = seconds;
  rows[i].group->SetAlpha(1);
  Layout();
}

std::vector<std::string> Notices::Shown() const {
  std::vector<int> order;
  for (int i = 0; i < kKinds; ++i)
    if (remaining[i] > 0) order.push_back(i);
  // Oldest first, the same order as the rows from the bottom up.
  std::sort(order.begin(), order.end(), [this](int a, int b) { return shownAt[a] < shownAt[b]; });
  std::vector<std::string> texts;
  texts.reserve(order.size());
  for (int i : order) texts.push_back(rows[i].label->text());
  return texts;
}

// The oldest notice lowest; each later one a pitch above it.
void Notices::Layout() {
  for (int i = 0; i < kKinds; ++i) {
    const bool shown = remaining[i] > 0;
    rows[i].group->gameObject().SetActive(shown);
    if (!shown) continue;
    int below = 0;
    // Counts the shown notices that are older: numbers 4, 7 and 9 sit 0, 1 and 2 pitches up, and
    // when 4 goes the others drop by one.
    for (int j = 0; j < kKinds; ++j) below += remaining[j] > 0 && shownAt[j] < shownAt[i];
    const engine::Vector2 at = rows[i].rect->anchoredPosition();
    rows[i].rect->SetAnchoredPosition({at.x, bottom + pitch * static_cast<float>(below)});
  }
}

}  // namespace octile
