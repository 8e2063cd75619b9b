#pragma once
// A fault that every look at the same thing would report again (a content file that does not load,
// read by two builders; a template missing for each guest spawned; a story id asked for every frame):
// logged the first time its text comes up in the engine's run, and quietly after that (the first 1024
// different texts are remembered). Without a running engine every call logs.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace LogOnce {
void Warning(std::string_view aText);
void Error(std::string_view aText);

template <typename... A>
void WarningF(fmt::format_string<A...> aFormat, A&&... aArgs) {
  Warning(fmt::format(aFormat, std::forward<A>(aArgs)...));
}
template <typename... A>
void ErrorF(fmt::format_string<A...> aFormat, A&&... aArgs) {
  Error(fmt::format(aFormat, std::forward<A>(aArgs)...));
}
}  // namespace LogOnce
