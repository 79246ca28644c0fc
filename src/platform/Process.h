#pragma once
// The running program's own file, and handing the command line over to
// another program of ours.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The file of the running program (absolute). Throws EFileError when the
// system does not say.
std::filesystem::path ProgramFile();

// This process's id, for names of files that are this run's alone.
unsigned long ProcessId();
// The arguments after the program's name, in UTF-8: on Windows from the wide
// command line (argv there is in the ANSI code page, which has no room for
// most names), elsewhere argv as given.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Runs program with this process's arguments (argv[1] onwards, exactly as
// given) in place of this process: on POSIX the process becomes the program;
// on Windows the program runs with the same standard handles and this process
// ends with its exit status. Returns only by throwing EFileError, naming the
// program and the cause, when the program cannot be started.
[[noreturn]] void RunInstead(const std::filesystem::path& program, char** argv);

}  // namespace platform
