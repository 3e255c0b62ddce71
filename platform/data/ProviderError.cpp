/*
 * Cleans the provider's text and throws it as the data layer's exception.
 */
#include "ProviderError.h"

#include "DatabaseError.h"

namespace {

std::string Trimmed(std::string text)
{
    while (!text.empty()) {
        // Unsigned, so that UTF-8 bytes from 0x80 up count as text and are kept. "Disk full. "
        // becomes "Disk full".
        const auto last = static_cast<unsigned char>(text.back());
        if (last > ' ' && last != '.' && last != 0x7F)
            break;
        text.pop_back();
    }
    return text;
}

}

void ProviderError(const std::string& description, const std::string& fallback)
{
    std::string message = Trimmed(description);
    if (message.empty())
        message = Trimmed(fallback);
    throw EDatabaseError(message);
}
