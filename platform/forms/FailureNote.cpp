/*
 * Edits the caught exception in place, so the rethrow keeps its class.
 */
#include "FailureNote.h"

#include "Exceptions.h"

void WithFailureNote(const std::string& note, const std::function<void()>& step)
{
    try {
        step();
    } catch (Exception& e) {
        std::string message = e.Message();
        // An empty message becomes the note alone.
        if (!message.empty())
            message += message.back() == '.' ? " " : ". ";
        e.SetMessage(message + note);
        throw;
    }
}
