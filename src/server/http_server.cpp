#include "server/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// Many more than the game ever has open at once; past them a new connection waits for one to end.
constexpr size_t kMostConnections = 64;
/// Seconds from the start of a connection by which its whole request must have come.
constexpr std::chrono::seconds kRequestTime{2};
/// Seconds that one write of the reply may wait for the client to take it.
constexpr time_t kWriteSeconds = 2;

/// Set on the threads that serve a connection each.
thread_local bool t_HasOwnThread = false;

/// Serves each connection on a thread of its own, so that a slow one holds up no other, and a thread's memory goes
/// with it when the connection ends. A connection that gets no thread is closed unheard.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Threads.size() - m_Ended.size() < kMostConnections; });
        JoinEnded();
        try {
            m_Threads.emplace_back(&ThreadPerConnection::Serve, this, serve);
        } catch (const std::system_error&) {
            lock.unlock();
            serve();
        }
    }

    void shutdown() override {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Ended.size() == m_Threads.size(); });
        JoinEnded();
    }

private:
    void Serve(const std::function<void()>& serve) {
        t_HasOwnThread = true;
        serve();
        const std::scoped_lock ending(m_Mutex);
        m_Ended.push_back(std::this_thread::get_id());
        m_Changed.notify_all();
    }

    /// A thread that has said it ended has only to return, so the join is short.
    void JoinEnded() {
        for (const std::thread::id ended : m_Ended) {
            const auto thread = std::ranges::find(m_Threads, ended, &std::thread::get_id);
            thread->join();
            m_Threads.erase(thread);
        }
        m_Ended.clear();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::list<std::thread> m_Threads;
    std::vector<std::thread::id> m_Ended;
};

/// Where one end of a socket is, as `name` (the peer's or its own) gives it.
void DescribeEnd(socket_t socket, int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    ip = text.data();
    port = ntohs(address.sin_port);
}

/// One connection, read and written for the library's request handling, which gives up on the request at the
/// connection's deadline however the bytes trickle in.
class Connection final : public httplib::Stream {
public:
    explicit Connection(socket_t socket) : m_Socket(socket) {}

    bool is_readable() const override { return WaitFor(POLLIN, m_RequestDeadline); }
    bool is_writable() const override { return WaitFor(POLLOUT, Clock::now() + std::chrono::seconds(kWriteSeconds)); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_Unread.empty()) {
            if (!is_readable()) return -1;
            const ssize_t count = recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
            if (count <= 0) return count;
            m_Unread = {m_Buffer.data(), static_cast<size_t>(count)};
        }
        const size_t count = std::min(size, m_Unread.size());
        std::copy_n(m_Unread.data(), count, bytes);
        m_Unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return send(m_Socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        DescribeEnd(m_Socket, getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        DescribeEnd(m_Socket, getsockname, ip, port);
    }
    socket_t socket() const override { return m_Socket; }

private:
    /// Whether the socket is ready for `events` before `deadline`.
    bool WaitFor(short events, Clock::time_point deadline) const {
        pollfd ready{.fd = m_Socket, .events = events, .revents = 0};
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            const int count = poll(&ready, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
            if (count >= 0) return count > 0;
            if (errno != EINTR) return false;
        }
    }

    const socket_t m_Socket;
    const Clock::time_point m_RequestDeadline = Clock::now() + kRequestTime;
    std::array<char, 4096> m_Buffer{};
    std::string_view m_Unread;  ///< What came in the last read and the library has not yet taken.
};

}  // namespace

HttpServer::HttpServer() {
    new_task_queue = [] { return new ThreadPerConnection(); };
    // The library bounds each send by this, beside the wait for the client to take the reply.
    set_write_timeout(kWriteSeconds);
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    bool served = false;
    // Past a stop, or without a thread of its own, a connection is closed unheard.
    if (t_HasOwnThread && svr_sock_ != INVALID_SOCKET) {
        Connection connection(socket);
        bool closed_by_client = false;
        // One request to a connection, so that none is kept open to hold a thread, and the end of the program with it.
        served = process_request(connection, true, closed_by_client, nullptr);
    }
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace server
