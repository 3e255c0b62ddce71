/*
 * Runs pdftotext on a PDF and turns the boxes it writes into a list of words. The output passes
 * through a file beside the PDF, removed once read. One regex finds page starts and words in the
 * order they appear, so a word gets the number of the page opened last.
 */
#include "PdfWords.h"

#include "PrivateCups.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

std::string Unescaped(std::string text)
{
    // The ampersand comes last, so that one it yields does not form another entity with what
    // follows: "&amp;lt;" becomes "&lt;", not "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::char_traits<char>::length(entity), character);
    return text;
}

} // namespace

std::vector<PdfWord> PdfWords(const std::string& pdf)
{
    const std::string boxesFile = pdf + ".bbox.html";
    std::string output;
    if (RunCommand({"pdftotext", "-bbox", "-enc", "UTF-8", pdf, boxesFile}, &output) != 0)
        throw std::runtime_error("pdftotext -bbox failed: " + output);
    std::ifstream in(boxesFile);
    std::stringstream html;
    html << in.rdbuf();
    std::filesystem::remove(boxesFile);

    static const std::regex item(R"re(<page |<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    const std::string text = html.str();
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) {
        const std::smatch& m = *it;
        // The first group is unmatched only for the "<page " alternative. The count starts at 0,
        // so words on the first page get 1.
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), Unescaped(m[5])});
    }
    return words;
}
