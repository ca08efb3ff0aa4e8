/*
 * Hands the address to the platform; a refusal raises LinkFailed, or passes silently when Notify
 * gives null.
 */
#include "game/ui/OpenLink.h"

#include "engine/app/Application.h"
#include "game/app/MainCanvas.h"
#include "game/ui/Notices.h"

namespace octile {

void OpenLink(const std::string& url) {
  if (engine::Application::OpenURL(url)) return;
  if (Notices* notices = MainCanvas::Notify()) notices->Show(Notices::Kind::LinkFailed);
}

}  // namespace octile
