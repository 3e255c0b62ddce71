#pragma once
// The one guard that every handler runs under: an exception that escapes `body` goes to
// the application's error box (EAbort silently), and the program goes on.

#include <functional>

// Returns false when `body` raised.
bool Guarded(const std::function<void()>& body);
