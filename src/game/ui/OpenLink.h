// Every link button opens its address through here, so one the platform cannot open says so.
#pragma once

#include <string>

namespace octile {

// Opens `url`; when the platform cannot, a brief notice says so.
void OpenLink(const std::string& url);

}  // namespace octile
