#include "AnsiText.h"

#include <QList>

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

constexpr const char* kCodePage = "CP936";

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        // iconv_open reports failure as -1, not null. Throwing here also keeps the destructor from
        // closing an invalid descriptor.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; an input sequence the target lacks is replaced by
    // `replacement` and skipped by `skip` bytes of input.
    std::string Convert(const std::string& in, const std::string& replacement, std::size_t skip)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[256];
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            const std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, dst);
            // E2BIG just means the 256 bytes are full, and the loop goes on with the rest. After
            // another error, the bound by `left` keeps a cut-off last sequence from wrapping the
            // count.
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                out += replacement;
                const std::size_t n = std::min(skip, left);
                src += n;
                left -= n;
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

} // namespace

AnsiString ToAnsi(const QString& text)
{
    // UTF-32 input lets an unmappable character be skipped whole, surrogate pairs included.
    thread_local Converter toAnsi(kCodePage, "UTF-32LE");
    const QList<uint> ucs4 = text.toUcs4();
    std::string in;
    in.reserve(ucs4.size() * 4);
    // Low byte first, as UTF-32LE asks on any host: U+54C1 becomes C1 54 00 00.
    for (uint c : ucs4)
        for (int i = 0; i < 4; ++i)
            in.push_back(static_cast<char>((c >> (8 * i)) & 0xFF));
    return toAnsi.Convert(in, "?", 4);
}

QString FromAnsi(const AnsiString& text)
{
    thread_local Converter fromAnsi("UTF-8", kCodePage);
    return QString::fromStdString(fromAnsi.Convert(text, "?", 1));
}

bool IsAnsiLeadByte(char byte)
{
    const auto lead = static_cast<unsigned char>(byte);
    return lead >= 0x81 && lead <= 0xFE;
}

int AnsiCharLength(const AnsiString& text, std::size_t pos)
{
    if (IsAnsiLeadByte(text[pos]) && pos + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[pos + 1]);
        if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F)
            return 2;
    }
    return 1;
}

std::vector<AnsiString> AnsiCharacters(const AnsiString& text)
{
    std::vector<AnsiString> characters;
    for (std::size_t at = 0; at < text.size();) {
        const int length = AnsiCharLength(text, at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}
