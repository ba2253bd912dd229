/*
 * Points the standard error descriptor at a temporary file and later puts it back, so that the
 * held text can be logged or dropped. Restore does the undoing for each way out, and leaves
 * nothing held, so a second End or the destructor after End finds nothing to do.
 */
#include "desktop/LibraryChatter.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <exception>
#include <string_view>

namespace engine {

LibraryChatter::LibraryChatter(const char* source)
    : source(source)
    , exceptionsAtStart(std::uncaught_exceptions())
{
    std::fflush(stderr);
    held = std::tmpfile();
    if (!held)
        return;
    standardError = dup(STDERR_FILENO);
    if (standardError < 0 || dup2(fileno(held), STDERR_FILENO) < 0)
        Restore();
}

LibraryChatter::~LibraryChatter()
{
    // Compared with the count at the start, so that only an exception thrown since then drops the
    // text.
    if (std::uncaught_exceptions() > exceptionsAtStart)
        Restore();
    else
        End();
}

void LibraryChatter::End()
{
    const std::string text = Restore();
    std::string_view rest = text;
    while (!rest.empty()) {
        // A last line without a newline ends at the end of the text.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (const std::string_view line = rest.substr(0, end); !line.empty())
            Log::Info("[{}] {}", source, line);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

std::string LibraryChatter::Restore()
{
    std::string text;
    if (!held)
        return text;
    std::fflush(stderr);
    // Put back before the file is read, since both descriptors share one file position.
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        standardError = -1;
    }
    std::rewind(held);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, held)) > 0;)
        text.append(buffer, got);
    std::fclose(held);
    held = nullptr;
    return text;
}

} // namespace engine
