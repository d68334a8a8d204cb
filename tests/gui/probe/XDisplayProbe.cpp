// x_display_probe: the X server's side of the suite's display, as the start tests need it.
//   x_display_probe late [COOKIE]   connects to the server of $DISPLAY (":N"), says "connected",
//       waits for a line on its input, then sends its connection setup (with the
//       MIT-MAGIC-COOKIE-1 given in hex, as `xauth list` shows it): a client that is still
//       connecting while the others come and go, as a program is during its start. Ends with 0
//       when the server accepts the setup, 1 when it dropped the connection meanwhile, 2 when it
//       refused the setup, 3 when it could not be reached.
//   x_display_probe hold FIRST LAST  listens on the X sockets of the display numbers FIRST to
//       LAST in the abstract namespace, as the X servers of other programs do that share the
//       machine's network but not this file system (so no lock file of theirs is seen here);
//       says "held" and keeps them until its input ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

sockaddr_un Address(int display, bool abstract, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
    const std::size_t start = abstract ? 1 : 0;  // an abstract name begins with a zero byte
    std::memcpy(address.sun_path + start, path.data(), path.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + path.size() + (abstract ? 0 : 1));
    return address;
}

// Connects as the X library does: the abstract socket first, then the file.
int Connect(int display) {
    for (bool abstract : {true, false}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        socklen_t length = 0;
        const sockaddr_un address = Address(display, abstract, length);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

int DisplayNumber() {
    const char* display = std::getenv("DISPLAY");
    const char* colon = display ? std::strchr(display, ':') : nullptr;
    return colon ? std::atoi(colon + 1) : -1;
}

void Pad(std::vector<unsigned char>& bytes) {
    while (bytes.size() % 4 != 0) {
        bytes.push_back(0);
    }
}

// The connection setup of the X protocol 11.0, little endian, with the cookie when given.
std::vector<unsigned char> Setup(const std::string& cookieHex) {
    const std::string name = cookieHex.empty() ? "" : "MIT-MAGIC-COOKIE-1";
    std::vector<unsigned char> data;
    for (std::size_t i = 0; i + 1 < cookieHex.size(); i += 2) {
        data.push_back(static_cast<unsigned char>(std::stoi(cookieHex.substr(i, 2), nullptr, 16)));
    }
    std::vector<unsigned char> bytes = {'l', 0, 11, 0, 0, 0, static_cast<unsigned char>(name.size()), 0,
                                        static_cast<unsigned char>(data.size()), 0, 0, 0};
    bytes.insert(bytes.end(), name.begin(), name.end());
    Pad(bytes);
    bytes.insert(bytes.end(), data.begin(), data.end());
    Pad(bytes);
    return bytes;
}

int Late(const std::string& cookie) {
    const int fd = Connect(DisplayNumber());
    if (fd < 0) {
        std::cout << "unreachable" << std::endl;
        return 3;
    }
    std::cout << "connected" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    const std::vector<unsigned char> setup = Setup(cookie);
    unsigned char reply = 0xFF;
    const bool sent = ::send(fd, setup.data(), setup.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(setup.size());
    const bool answered = sent && ::recv(fd, &reply, 1, 0) == 1;
    ::close(fd);
    if (!answered) {
        std::cout << "dropped" << std::endl;
        return 1;
    }
    std::cout << (reply == 1 ? "accepted" : "refused") << std::endl;
    return reply == 1 ? 0 : 2;
}

int Hold(int first, int last) {
    std::vector<int> held;
    for (int display = first; display <= last; ++display) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        socklen_t length = 0;
        const sockaddr_un address = Address(display, true, length);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0) {
            std::cout << "display " << display << " is taken already" << std::endl;
            return 1;
        }
        held.push_back(fd);
    }
    std::cout << "held" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "late") {
        return Late(argc > 2 ? argv[2] : "");
    }
    if (mode == "hold" && argc > 3) {
        return Hold(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    std::cerr << "usage: x_display_probe late [COOKIE] | hold FIRST LAST\n";
    return 4;
}
