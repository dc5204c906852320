// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text written into room of a fixed size, so that writing allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mevrano {

template <std::size_t Capacity>
class FixedText {
public:
    static constexpr std::size_t kCapacity = Capacity;

    void Clear() { size_ = 0, full_ = false; }

    // The room left at the end, for a writer that fills some of it and
    // then commits what it wrote.
    char* spare() { return data_.data() + size_; }
    std::size_t spareSize() const { return kCapacity - size_; }
    void Commit(std::size_t count) { size_ += count; }
    void MarkFull() { full_ = true; }

    // The whole text, or nothing where it would not fit (see full()).
    void Append(std::string_view text) {
        if (text.size() > spareSize()) return MarkFull();
        text.copy(spare(), text.size());
        Commit(text.size());
    }
    void Append(char c) {
        if (spareSize() == 0) return MarkFull();
        *spare() = c;
        Commit(1);
    }

    // The last `count` bytes go (no more than there are).
    void RemoveSuffix(std::size_t count) { size_ -= count < size_ ? count : size_; }

    std::string_view view() const { return {data_.data(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Whether something appended did not fit since the last Clear.
    bool full() const { return full_; }

private:
    std::array<char, Capacity> data_;  // read up to size_ only
    std::size_t size_ = 0;
    bool full_ = false;
};

}  // namespace mevrano
