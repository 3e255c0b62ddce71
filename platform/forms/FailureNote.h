#pragma once
// A failure told in the words of the work it interrupted: the exception travels on to the
// guard, of its own class, with a sentence after its message that says what the failure
// means at that point.

#include <functional>
#include <string>

// Runs `step`; an exception of the program's classes that escapes it gets `note` after its
// message.
void WithFailureNote(const std::string& note, const std::function<void()>& step);
