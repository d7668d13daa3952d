#include "engine/core/error.h"

#include <cstdio>

namespace vermel {
namespace {

int errorCount = 0;
std::string lastError;

}  // namespace

void ReportError(const std::string& line) {
    // A fault in a frame callback comes back sixty times a second.
    if (line != lastError) std::fprintf(stderr, "%s\n", line.c_str());
    lastError = line;
    ++errorCount;
}

int ReportedErrorCount() {
    return errorCount;
}

const std::string& LastReportedError() {
    return lastError;
}

}  // namespace vermel
