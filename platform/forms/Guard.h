#pragma once
// The one guard that every handler runs under: an exception that escapes `body` goes to
// the application's error box (EAbort silently), and the program goes on.

#include <functional>

// Returns false when `body` raised. Once the outermost guarded handler is done, the work
// deferred with TApplication::AfterHandlers runs.
bool Guarded(const std::function<void()>& body);

// True while a guarded handler runs.
bool HandlerRunning();
