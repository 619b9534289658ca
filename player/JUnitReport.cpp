/*
 * Collects one result per script in memory and renders them together as a JUnit XML suite. Adding
 * only appends; the totals are worked out afresh from the stored cases each time the XML is built,
 * and writing to a file builds it again, so a file holds just the cases added before that call.
 */
#include "player/JUnitReport.hpp"

#include <fmt/format.h>

#include <fstream>

namespace furrow {

namespace {

// Works in one pass over the input, so the ampersand of an inserted entity is not escaped a second
// time. Bytes outside the five special characters pass through unchanged, which keeps UTF-8 text
// intact.
std::string Escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

void JUnitReport::Add(const std::string& script, const PlayResult& result, double seconds) {
    cases_.push_back(Case{script, result, seconds});
}

std::string JUnitReport::Xml() const {
    int failures = 0, errors = 0;
    double total = 0;
    for (const Case& c : cases_) {
        // Each comparison adds 0 or 1: exit codes 0, 1, 2, 1 give two failures and one error.
        failures += c.result.exitCode == 1;
        errors += c.result.exitCode == 2;
        total += c.seconds;
    }
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    x += fmt::format(
        "<testsuite name=\"furrow play\" tests=\"{}\" failures=\"{}\" errors=\"{}\" time=\"{:.3f}\">\n",
        cases_.size(), failures, errors, total);
    for (const Case& c : cases_) {
        x += fmt::format("  <testcase classname=\"play\" name=\"{}\" time=\"{:.3f}\"", Escape(c.name),
                         c.seconds);
        // A passing case closes its own element and has no child.
        if (c.result.exitCode == 0) {
            x += "/>\n";
            continue;
        }
        const char* tag = c.result.exitCode == 1 ? "failure" : "error";
        x += fmt::format(">\n    <{} message=\"{}\"/>\n  </testcase>\n", tag, Escape(c.result.message));
    }
    x += "</testsuite>\n";
    return x;
}

bool JUnitReport::Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << Xml();
    return static_cast<bool>(out);
}

}  // namespace furrow
