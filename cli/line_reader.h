// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of a stream, for the converter's line-by-line modes. A line is
// read into one buffer that grows in place, so that a line as long as
// memory allows costs about its own size: a string that doubles costs up to
// three times the line while it grows (the old copy beside its new room).
#pragma once

#include <cstddef>
#include <istream>
#include <string_view>

namespace mevrano::cli {

class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its newline, valid until the next call; false at
    // the end of the input or when reading failed. Throws std::bad_alloc
    // when the line does not fit in memory.
    bool Next(std::string_view& line);

    // How many bytes of the line being read were taken before the last
    // call of Next gave up.
    std::size_t BytesRead() const { return length_; }

private:
    void Reserve(std::size_t capacity);

    std::istream& in_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t length_ = 0;
};

}  // namespace mevrano::cli
