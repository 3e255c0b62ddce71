#pragma once
// The failures of the data layer: the dataset's own refusals and the provider's.

#include "Exceptions.h"

#include <string>

class QObject;

TESSIVO_EXCEPTION_CLASS(EDatabaseError, Exception);

// Raises "<name>: <message>" when `component` has a name, else the message alone.
[[noreturn]] void DatabaseError(const std::string& message, const QObject* component = nullptr);
