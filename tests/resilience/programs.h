#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/engine_test.h"

extern char** environ;

namespace support {

/// How a program ended: its exit status, or the signal that ended it, and what it wrote to standard error.
struct Ending {
    int status = -1;
    int signal = 0;
    std::string errors;
};

/// Runs a program to its end, with no input, with its output dropped, and with its environment and those
/// variables, given as "NAME=VALUE", in place of any of the same name.
inline Ending RunProgram(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& variables = {}) {
    std::vector<std::string> environment = variables;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        const std::string name(*entry, equals ? equals + 1 - *entry : std::strlen(*entry));
        if (std::ranges::none_of(variables,
                                 [&](const std::string& given) { return given.starts_with(name); }))
            environment.emplace_back(*entry);
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> argumentTexts = arguments;
    const TemporaryFolder folder;
    const std::string errorsPath = folder.File("errors");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT, 0644);
    pid_t child = 0;
    Ending ending;
    if (posix_spawn(&child, argumentTexts[0].c_str(), &actions, nullptr, pointers(argumentTexts).data(),
                    pointers(environment).data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    ending.errors = folder.Read("errors");
    return ending;
}

}  // namespace support
