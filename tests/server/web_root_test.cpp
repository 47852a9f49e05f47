// The server gives a browser the game's own files: the right types, the isolation headers the
// page's threads need, and nothing from outside the folder however the path is written.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

// One request with the path sent exactly as written; the whole answer, headers and body.
std::string RawGet(int port, const std::string& path, const std::string& method = "GET") {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  // If the connection is refused or the send falls short, the answer stays empty; substr(0, 12) of
  // it is then "", so a test fails its comparison instead of throwing.
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string request = method + " " + path + " HTTP/1.1\r\nHost: t\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    // Without MSG_NOSIGNAL, a server that had already closed the connection would end the whole
    // test process with SIGPIPE; with it, send returns -1.
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
      char buffer[4096];
      // The loop ends when the server closes the connection, which is why the request says
      // "Connection: close". Appending by count keeps NUL bytes, such as the first byte of
      // tarvix.wasm.
      for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(got));
    }
  }
  close(fd);
  return answer;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class WebRootTest : public GameTest {
 protected:
  // Site() runs as an argument of the base constructor, so the files are on disk before GameTest
  // gets their path. It has to be static because no member of this object exists yet.
  WebRootTest() : GameTest(ServerSetup{.webRoot = Site()}) {}

  static std::string Site() {
    // One folder serves the whole run: it outlives each fixture, and later calls write the same
    // files again.
    static engine::TemporaryFolder folder;
    Write(folder.Path() / "site/index.html", "<!doctype html>page");
    // The length is given because the text starts with a NUL; without it the string, and so the
    // file, would be empty.
    Write(folder.Path() / "site/tarvix.wasm", std::string("\0asm", 4));
    Write(folder.Path() / "site/js/tarvix.worker.js", "worker");
    Write(folder.Path() / "secret.txt", "not for the web");
    return (folder.Path() / "site").string();
  }
};

TEST_F(WebRootTest, ServesTheGameFilesWithTheirTypesAndIsolation) {
  struct Case {
    const char* path;
    const char* type;
    const char* body;
  };
  const Case cases[] = {
      {"/", "text/html; charset=utf-8", "page"},
      {"/index.html", "text/html; charset=utf-8", "page"},
      {"/tarvix.wasm", "application/wasm", "asm"},
      {"/js/tarvix.worker.js", "text/javascript; charset=utf-8", "worker"},
  };
  for (const Case& c : cases) {
    const std::string answer = RawGet(server.port(), c.path);
    // Twelve characters cover "HTTP/1.1" (8), the space and the three-digit status, so the reason
    // phrase is free to differ.
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200") << c.path;
    EXPECT_NE(answer.find(std::string("Content-Type: ") + c.type + "\r\n"), std::string::npos) << c.path << answer;
    EXPECT_NE(answer.find("Cross-Origin-Opener-Policy: same-origin\r\n"), std::string::npos) << c.path;
    EXPECT_NE(answer.find("Cross-Origin-Embedder-Policy: require-corp\r\n"), std::string::npos) << c.path;
    EXPECT_NE(answer.find(c.body), std::string::npos) << c.path;
  }
}

TEST_F(WebRootTest, NothingOutsideTheFolderOrBesideItsFiles) {
  // The secret lies one level above the site folder. The paths climb to it plainly, through a
  // subfolder and with percent-encoded dots (%2e is "."), or start with a second slash; the last
  // two are a file written as a folder and a name that does not exist.
  for (const char* path : {"/../secret.txt", "/js/../../secret.txt", "/%2e%2e/secret.txt", "//secret.txt",
                           "/index.html/", "/missing.js"}) {
    const std::string answer = RawGet(server.port(), path);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 404") << path;
    EXPECT_EQ(answer.find("not for the web"), std::string::npos) << path;
  }
  // The files are for reading; the operations keep their own paths and methods.
  EXPECT_EQ(RawGet(server.port(), "/index.html", "POST").substr(0, 12), "HTTP/1.1 404");
  EXPECT_NE(RawGet(server.port(), "/health").find(R"({"status":"ok"})"), std::string::npos);
}

}  // namespace
}  // namespace tarvix::testing
