#pragma once

// The exit statuses both command-line tools share.
inline constexpr int kExitAllComputed = 0;  // every request was computed
inline constexpr int kExitLineErrors = 1;   // at least one line was refused; the others were computed
inline constexpr int kExitFailure = 2;      // bad command line, or the input or output failed
