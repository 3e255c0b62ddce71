#pragma once
// How a refusal of the database provider reaches the program: an EDatabaseError whose
// message is the provider's own description, without a component name.

#include <string>

// The description loses its trailing blanks, control characters and full stops; when
// nothing is left, `fallback` (the text of the provider's error code) stands in for it.
[[noreturn]] void ProviderError(const std::string& description, const std::string& fallback = {});
