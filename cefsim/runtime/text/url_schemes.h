// The registry of standard ("hierarchical") URL schemes and their default
// ports, which decides how a URL is parsed.

#ifndef CEFSIM_RUNTIME_TEXT_URL_SCHEMES_H_
#define CEFSIM_RUNTIME_TEXT_URL_SCHEMES_H_

#include <string_view>

namespace cefsim::text {

enum class SchemeType {
  // scheme://user:pass@host:port/path (http, https, ws, wss, ftp).
  kWithHostPortAndUserInfo,
  // scheme://host/path; user info and port are dropped (file, chrome,
  // custom schemes registered as standard).
  kWithHost,
};

// Known from the start: the schemes url/ registers (http, https, ws, wss,
// ftp with ports and user info; file with a host only) and those a CEF 109
// browser process adds as host-only standard schemes (chrome,
// chrome-untrusted, chrome-error, devtools, chrome-extension).
bool IsStandardScheme(std::string_view lower_scheme, SchemeType* type);

// Registers a custom standard scheme (CEF_SCHEME_OPTION_STANDARD), which
// content registers host-only. |lower_scheme| must be lower case.
void AddStandardScheme(std::string_view lower_scheme, SchemeType type);

// 80, 443, 21 for the schemes that have one; -1 otherwise.
int DefaultPortForScheme(std::string_view lower_scheme);

}  // namespace cefsim::text

#endif  // CEFSIM_RUNTIME_TEXT_URL_SCHEMES_H_
