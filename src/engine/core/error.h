#pragma once

#include <stdexcept>
#include <string>

namespace vermel {

/// Something that cannot be done, told in one line. Thrown from a callback, it ends that callback, is reported, and the
/// game goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes one line to stderr and counts it, so that tests and tools can tell a clean run.
void ReportError(const std::string& line);
int ReportedErrorCount();
const std::string& LastReportedError();

}  // namespace vermel
