// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stream buffers over the process's own descriptors, for mevrano-convert.
// Input is read in large blocks; before a read that would block, the output
// is flushed, so a program that writes one line and waits for the answer
// gets it, while a file or a busy pipe is still served in large writes.
#pragma once

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace mevrano::cli {

class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd);
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;

    // The errno of the first failed write; 0 while all writes succeeded.
    // After a failure nothing more is written.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

class FdInputBuffer : public std::streambuf {
public:
    // `beforeBlocking` is flushed whenever the next read would wait.
    FdInputBuffer(int fd, std::ostream& beforeBlocking);
    FdInputBuffer(const FdInputBuffer&) = delete;
    FdInputBuffer& operator=(const FdInputBuffer&) = delete;

    // The errno of a failed read; 0 when the input simply ended.
    int Error() const { return error_; }

protected:
    int_type underflow() override;

private:
    bool ReadWouldBlock() const;

    int fd_;
    int error_ = 0;
    std::ostream& beforeBlocking_;
    std::vector<char> buffer_;
};

// Whether reading failed, as opposed to the input having ended.
bool ReadFailed(const std::istream& in);

// Whether the descriptor is a terminal (a person typing, not a pipe).
bool IsTerminal(int fd);

// Why a stream failed: the system's text for the descriptor's error, or a
// general one for a stream that is not over a descriptor.
std::string FailureReason(const std::ios& stream);

}  // namespace mevrano::cli
