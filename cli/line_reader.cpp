// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/line_reader.h"

#include <cstdlib>
#include <new>

namespace mevrano::cli {
namespace {

// Room for any line a person would write; a longer one grows the buffer,
// which shrinks back to this for the line after it.
constexpr std::size_t kUsualCapacity = 64 * 1024;

}  // namespace

LineReader::~LineReader() { std::free(buffer_); }

// realloc, not new: the C library moves a large block by remapping its
// pages, where a copy would need the old and the new room at once.
void LineReader::Reserve(std::size_t capacity) {
    void* grown = std::realloc(buffer_, capacity);
    if (grown == nullptr) throw std::bad_alloc();
    buffer_ = static_cast<char*>(grown);
    capacity_ = capacity;
}

bool LineReader::Next(std::string_view& line) {
    length_ = 0;
    if (capacity_ != kUsualCapacity) Reserve(kUsualCapacity);
    for (;;) {
        // getline stores at most capacity - 1 bytes and a NUL after them.
        in_.getline(buffer_ + length_, static_cast<std::streamsize>(capacity_ - length_));
        const auto got = static_cast<std::size_t>(in_.gcount());
        if (in_.bad()) return false;
        if (in_.eof()) {
            // The last line, without a newline; or nothing more at all.
            length_ += got;
            if (length_ == 0) return false;
            break;
        }
        if (!in_.fail()) {
            length_ += got - 1;  // the newline was taken, not stored
            break;
        }
        // The buffer is full and the line goes on.
        in_.clear();
        length_ += got;
        Reserve(capacity_ * 2);
    }
    line = std::string_view(buffer_, length_);
    return true;
}

}  // namespace mevrano::cli
