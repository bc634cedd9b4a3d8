// A client of the helper for the tests: connects to the helper's socket in the folder argv[1],
// sends the request argv[2] and prints the reply, or "error: " and why there is none.
#include "Platform/XPC/Connection.h"

#include <cstdio>
#include <future>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: test-helper-client FOLDER REQUEST\n");
        return 2;
    }
    Platform::XPC::Connection connection("com.tarsel.app.helper",
                                         Platform::XPC::Connection::Options::privileged, argv[1]);
    connection.resume();
    std::promise<std::string> answer;
    connection.call(
        argv[2], [&](std::string reply) { answer.set_value(reply); },
        [&](const Platform::XPC::ConnectionError &error) {
            answer.set_value("error: " + error.description);
        });
    std::printf("%s\n", answer.get_future().get().c_str());
    return 0;
}
