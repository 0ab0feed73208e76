#pragma once

namespace celvo {

// Where users find the project and write to it: the About box shows and opens these.
inline constexpr const char* CELVO_HOME_PAGE = "https://celvo.example.org/";
inline constexpr const char* CELVO_EMAIL = "celvo@example.org";

} // namespace celvo
