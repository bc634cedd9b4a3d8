// A client of the helper for the tests: connects to the helper's socket in the folder argv[1],
// sends each request argv[2], argv[3], ... on one connection and prints each reply on a line, or
// "error: " and why there is none. With more than one request it first prints "pid N" and waits
// for a line on standard input before each request after the first, so that a test can act on
// the connected process in between. Like Tarsel's app, it makes itself non-dumpable first.
#include "Platform/XPC/Connection.h"

#include <cstdio>
#include <future>
#include <iostream>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char **argv) {
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    if (argc < 3) {
        std::fprintf(stderr, "usage: test-helper-client FOLDER REQUEST...\n");
        return 2;
    }
    Platform::XPC::Connection connection("com.tarsel.app.helper",
                                         Platform::XPC::Connection::Options::privileged, argv[1]);
    connection.resume();
    if (argc > 3) {
        std::printf("pid %d\n", static_cast<int>(::getpid()));
        std::fflush(stdout);
    }
    for (int i = 2; i < argc; ++i) {
        std::string go;
        if (i > 2 && !std::getline(std::cin, go)) {
            return 3;
        }
        std::promise<std::string> answer;
        connection.call(
            argv[i], [&](std::string reply) { answer.set_value(reply); },
            [&](const Platform::XPC::ConnectionError &error) {
                answer.set_value("error: " + error.description);
            });
        std::printf("%s\n", answer.get_future().get().c_str());
        std::fflush(stdout);
    }
    return 0;
}
