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

    // Room for `count` more bytes at the end, to be written by the caller;
    // null, adding nothing and marking the text full, where they would not fit.
    char* Extend(std::size_t count) {
        if (count > kCapacity - size_) {
            full_ = true;
            return nullptr;
        }
        char* room = data_.data() + size_;
        size_ += count;
        return room;
    }

    // The whole text, or nothing where it would not fit (see full()).
    void Append(std::string_view text) {
        if (char* room = Extend(text.size())) text.copy(room, text.size());
    }
    void Append(char c) {
        if (char* room = Extend(1)) *room = c;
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
