// zorvanta-draws export [FILE]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <memory>

#include "draw_files/draw_file_writer.h"
#include "draws_command/command_support.h"

namespace zt {
namespace {

// Writes the text to the path in one step: into a new file beside it, which
// then takes the path's place, so that a failure leaves an older file whole.
// Returns why it failed.
std::optional<std::string> ReplaceFile(const std::string& path, const std::string& text) {
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return std::string(std::strerror(errno));
    const auto fail = [&](int error) -> std::optional<std::string> {
        ::close(fd);
        ::unlink(temporary.c_str());
        return std::string(std::strerror(error));
    };
    // The mode a new file gets, or the mode of the file it replaces.
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(fd, text.data() + written, text.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return fail(errno);
        written += static_cast<std::size_t>(result);
    }
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(std::strerror(error));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(std::strerror(error));
    }
    return std::nullopt;
}

ExitStatus Export(const std::string& file, const CommandStreams& streams) {
    const std::optional<History> history = LoadHistory(streams);
    if (!history) return ExitStatus::Failed;
    const std::string text = DrawFileText(history->Store);
    if (file.empty() || file == "-") {
        streams.Out << text;
        streams.Out.flush();
        if (!streams.Out) {
            streams.Err << kCommandName << ": the draws could not be written to standard output.\n";
            return ExitStatus::Failed;
        }
        return ExitStatus::Done;
    }
    if (const std::optional<std::string> problem = ReplaceFile(file, text)) {
        streams.Err << kCommandName << ": " << file << " could not be written: " << *problem << ".\n";
        return ExitStatus::Failed;
    }
    streams.Err << history->Store.DrawArchive.size() << " draws written to " << file << ".\n";
    return ExitStatus::Done;
}

}  // namespace

void AddExportCommand(CLI::App& app, const CommandStreams& streams, CommandRun& run) {
    auto file = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "export",
        "Write the whole history (built-in and saved draws) as CSV: the header date,n1,n2,n3,n4,n5,n6, then one line "
        "a draw, oldest first, with its date as 2024-01-31 and its numbers in stored order.");
    command->add_option("FILE", *file, "the CSV file to write, or - (the default) for standard output");
    command->callback([&run, &streams, file] { run = [&streams, file] { return Export(*file, streams); }; });
}

}  // namespace zt
