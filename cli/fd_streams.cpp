// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/fd_streams.h"

#include <poll.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstring>

namespace mevrano::cli {
namespace {

// Large enough that a batch run spends its time converting, not in calls to
// the system.
constexpr std::size_t kBlockSize = 64 * 1024;

// Under Node, WebAssembly's descriptors are blocking and cannot be polled:
// any read may wait, and there is nothing to wait on before retrying.
constexpr bool kCanPoll =
#ifdef __EMSCRIPTEN__
    false;
#else
    true;
#endif

// A descriptor someone left non-blocking is waited on as a blocking one.
void WaitUntilReady(int fd, short events) {
    if (!kCanPoll) return;
    pollfd ready{fd, events, 0};
    ::poll(&ready, 1, -1);
}

#ifdef __EMSCRIPTEN__
// WebAssembly's C library takes every standard descriptor for a terminal;
// Node knows what it really is.
EM_JS(int, NodeIsTerminal, (int fd), {
    try {
        return require("tty").isatty(fd) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
#endif

}  // namespace

bool IsTerminal(int fd) {
#ifdef __EMSCRIPTEN__
    return NodeIsTerminal(fd) == 1;
#else
    return ::isatty(fd) == 1;
#endif
}

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd), buffer_(kBlockSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool FdOutputBuffer::Drain() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const ssize_t written = ::write(fd_, next, pptr() - next);
        if (written > 0) {
            next += written;
        } else if (written < 0 && errno == EAGAIN) {
            WaitUntilReady(fd_, POLLOUT);
        } else if (written < 0 && errno != EINTR) {
            error_ = errno;
        }
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FdOutputBuffer::sync() { return Drain() ? 0 : -1; }

FdInputBuffer::FdInputBuffer(int fd, std::ostream& beforeBlocking)
    : fd_(fd), beforeBlocking_(beforeBlocking), buffer_(kBlockSize) {
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

bool FdInputBuffer::ReadWouldBlock() const {
    if (!kCanPoll) return true;
    pollfd input{fd_, POLLIN, 0};
    return ::poll(&input, 1, 0) == 0;
}

FdInputBuffer::int_type FdInputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (error_ != 0) return traits_type::eof();
    // A failed flush ends the input: the run stops without waiting for more.
    if (ReadWouldBlock() && !beforeBlocking_.flush()) return traits_type::eof();
    ssize_t got = 0;
    do {
        got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EAGAIN) WaitUntilReady(fd_, POLLIN);
    } while (got < 0 && (errno == EINTR || errno == EAGAIN));
    if (got < 0) error_ = errno;
    if (got <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

bool ReadFailed(const std::istream& in) {
    const auto* buffer = dynamic_cast<const FdInputBuffer*>(in.rdbuf());
    return in.bad() || (buffer != nullptr && buffer->Error() != 0);
}

std::string FailureReason(const std::ios& stream) {
    int error = 0;
    if (const auto* out = dynamic_cast<const FdOutputBuffer*>(stream.rdbuf())) error = out->Error();
    if (const auto* in = dynamic_cast<const FdInputBuffer*>(stream.rdbuf())) error = in->Error();
    return error != 0 ? std::strerror(error) : "the stream failed";
}

}  // namespace mevrano::cli
