#pragma once

#include <httplib.h>

namespace server {

/// The library's server, but each connection has a thread of its own and a short time to bring its one request, so
/// that an idle, slow or trickling client holds up no other and is soon closed.
class HttpServer final : public httplib::Server {
public:
    HttpServer();

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace server
